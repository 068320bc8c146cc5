// Faults of the scenario itself: each stops the run with a reason that names the step.
#include <gtest/gtest.h>

#include "runner_support.h"

namespace gallows::app_test {
namespace {

using BadScenarioTest = RunnerTest;

// One row of the fault table. The row's step is placed after open_arena() in the list, so a
// correct reason calls it steps[1].
struct BadCase {
  const char* what;
  Value step;  // run after opening the arena, as steps[1]
  // Searched for as a part of the whole reason. A row that begins with "steps[1] (call)" therefore
  // pins the index and the kind as well, while a shorter text pins just the wording.
  const char* reason;
};

// A row breaks one thing and keeps the rest of its step valid, so the reason found belongs to that
// fault. The spawner selector, for instance, resolves in the rows about actions and fields, which
// lets the run get as far as the action name, the arguments or the value.
TEST_F(BadScenarioTest, StepFaultsNameTheStepAndTheReason) {
  const std::string maker = "Stage/Maker:DemoSpawner";
  // Nested braces build JSON: a list of pairs that start with a text becomes an object, and {1, 2}
  // becomes a list. Value::array spells the list out where braces could be read another way. The
  // Coins value 3000000000 is a whole number, but it lies above 2147483647, the largest signed
  // 32-bit integer, and must be refused like 1.5.
  const BadCase cases[] = {
      {"unknown step", {{"jump", 1}}, "steps[1] (jump): unknown step"},
      {"not an object", Value::array({1}), "steps[1]: a step is an object"},
      {"two kinds", {{"frames", 1}, {"seconds", 1}}, "names two step kinds"},
      {"misspelt parameter",
       {{"call", maker}, {"acton", "Spawn"}},
       "steps[1] (call): unknown key \"acton\""},
      {"selector matching nothing",
       {{"call", "Nowhere/Thing"}, {"action", "Spawn"}},
       "steps[1] (call): 'Nowhere/Thing' matches nothing"},
      {"unknown action", {{"call", maker}, {"action", "Explode"}}, "has no action 'Explode'"},
      {"too few arguments",
       {{"call", maker}, {"action", "Spawn"}},
       "Spawn takes 1 argument(s), 0 given"},
      {"argument of the wrong type",
       {{"call", maker}, {"action", "Spawn"}, {"args", {"two"}}},
       "argument 1: expected an integer"},
      {"reference argument to nothing",
       {{"call", "Fuse:DemoLifetime"}, {"action", "DestroyObject"}, {"args", {"Nowhere", 1}}},
       "there is no object at 'Nowhere'"},
      {"args not a list",
       {{"call", maker}, {"action", "Spawn"}, {"args", 2}},
       "\"args\" takes a list"},
      {"no action", {{"call", maker}}, "needs \"action\""},
      {"action of a holder", {{"call", "DemoStats"}, {"action", "Reset"}}, "static holder"},
      {"object action other than SetActive",
       {{"call", "Stage"}, {"action", "Destroy"}},
       "whose only action is SetActive"},
      {"SetActive without a flag",
       {{"call", "Stage"}, {"action", "SetActive"}, {"args", {1}}},
       "SetActive takes one argument"},
      {"unknown field",
       {{"set", maker}, {"field", "colour"}, {"value", 1}},
       "steps[1] (set): 'Stage/Maker:DemoSpawner' (DemoSpawner) has no field 'colour'"},
      {"value of the wrong type",
       {{"set", maker}, {"field", "prefix"}, {"value", 3}},
       "'prefix' of DemoSpawner: expected a string"},
      {"vector of the wrong size",
       {{"set", maker}, {"field", "spacing"}, {"value", {1, 2}}},
       "'spacing' of DemoSpawner"},
      {"read-only field",
       {{"set", maker}, {"field", "spawnedCount"}, {"value", 1}},
       "'spawnedCount' of DemoSpawner cannot be set"},
      {"no value", {{"set", maker}, {"field", "count"}}, "needs \"value\""},
      {"object field not settable",
       {{"set", "Stage"}, {"field", "name"}, {"value", "X"}},
       "'name' of an object cannot be set"},
      {"object field unknown",
       {{"set", "Stage"}, {"field", "count"}, {"value", 1}},
       "'Stage' is an object, which has no field 'count'"},
      {"active not a flag", {{"set", "Stage"}, {"field", "active"}, {"value", 0}}, "true or false"},
      {"negative frames", {{"frames", -1}}, "steps[1] (frames): \"frames\" takes a whole number"},
      {"fractional frames", {{"frames", 1.5}}, "\"frames\" takes a whole number"},
      {"seconds not a number", {{"seconds", "1"}}, "steps[1] (seconds)"},
      {"negative seconds", {{"seconds", -0.5}}, "\"seconds\" takes a number of seconds"},
      {"prefs value not an integer", {{"prefs", {{"Coins", 1.5}}}}, "\"Coins\" takes an integer"},
      {"prefs value out of range",
       {{"prefs", {{"Coins", 3000000000}}}},
       "\"Coins\" takes an integer"},
      {"prefs not an object", {{"prefs", {1, 2}}}, "steps[1] (prefs)"},
      {"unknown scene", {{"open", "NoSuchScene"}}, "there is no scene 'NoSuchScene'"},
      {"snapshot label not a text", {{"snapshot", 3}}, "takes a label text"},
      {"snapshot get of an unknown field",
       {{"snapshot", "x"}, {"get", {{{"of", maker}, {"field", "colour"}}}}},
       "steps[1] (snapshot): get[0]: "},
      {"snapshot get without a selector",
       {{"snapshot", "x"}, {"get", {{{"field", "count"}}}}},
       "get[0]: expected {\"of\""},
  };
  for (const BadCase& c : cases) {
    // Adds the row's name to a failure message, since the rows share the same EXPECT line.
    SCOPED_TRACE(c.what);
    const std::string reason = failure_of({{"steps", {open_arena(), c.step}}});
    // EXPECT rather than ASSERT, so one wrong reason does not hide the rows after it.
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
  }
}

TEST_F(BadScenarioTest, TopLevelFaultsNameTheKey) {
  // Here a row holds the whole scenario and not a step, because these faults lie outside the step
  // list. For "dt" both ends of the range are tried: 0.5 is above 1/3, and 1e-50 is positive as a
  // double but too small for a float, which would round it to 0.
  const struct {
    Value scenario;
    const char* reason;
  } cases[] = {
      {Value::array(), "a scenario is an object"},
      {{{"stpes", Value::array()}}, "unknown top-level key \"stpes\""},
      {{{"dt", 0}}, "\"dt\""},
      {{{"dt", 0.5}}, "at most 1/3"},
      {{{"dt", 1e-50}}, "at least 0.0001"},  // a float frame time of 0
      {{{"dt", -0.1}}, "\"dt\""},
      {{{"dt", "fast"}}, "\"dt\""},
      {{{"seed", -1}}, "\"seed\""},
      {{{"seed", 1.5}}, "\"seed\""},
      {{{"steps", {{"frames", 1}}}}, "\"steps\": takes a list"},
      {{{"prefs", {{"Coins", "many"}}}}, "\"prefs\": the setting \"Coins\" takes an integer"},
  };
  for (const auto& c : cases) {
    // These rows have no name, so the scenario's own JSON identifies the failing one.
    SCOPED_TRACE(c.scenario.dump());
    const std::string reason = failure_of(c.scenario);
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
  }
}

// A bad value is quoted by an excerpt: a huge one must not become a huge line.
TEST_F(BadScenarioTest, ABadValueIsQuotedShort) {
  // 1 << 20 is 1048576 characters, so quoting the value whole could not stay under the limit of
  // 400 checked below.
  const std::string huge(1 << 20, 'x');
  // The long text is tried as a top-level value, as a step's parameter and inside nested lists,
  // where shortening just the outermost value would not be enough.
  for (const Value& scenario :
       {Value{{"seed", huge}}, Value{{"steps", {open_arena(), {{"frames", huge}}}}},
        Value{{"steps", {open_arena(), {{"click", Value::array({huge, Value::array({huge})})}}}}}}) {
    const std::string reason = failure_of(scenario);
    // Finding the opening quote and the first letters shows that the value is still quoted, not
    // dropped. The failure message is cut to 200 characters so that a failing test does not print
    // the megabyte itself.
    EXPECT_NE(reason.find("\"xxxx"), std::string::npos) << reason.substr(0, 200);
    EXPECT_LT(reason.size(), 400u);
  }
}

TEST_F(BadScenarioTest, AnUnknownStepLateInTheListFailsBeforeAnyFrameRuns) {
  // The callback below overwrites this with the engine's frame index, so a value still at -1 means
  // that the callback was not called.
  int frames_run = -1;
  const std::string reason =
      failure_of({{"steps", {{{"frames", 5}}, {{"snapshot", "s"}}, {{"no-such-step", "Stage"}}}}},
                 [&](Engine& engine) { frames_run = static_cast<int>(engine.frame_index()); });
  // Steps 0 and 1 are valid and would run frames if the list were taken one step at a time. The
  // reason must name steps[2] although neither of them has run.
  EXPECT_NE(reason.find("steps[2] (no-such-step): unknown step"), std::string::npos) << reason;
  EXPECT_EQ(frames_run, -1) << "no engine was started for a scenario that cannot run";
}

TEST_F(BadScenarioTest, SceneThatCannotBeReadIsNotOpened) {
  const std::string reason =
      failure_of({{"steps", {{{"open", runner_fixture("missing_scene.json")}}}}});
  // No open_arena() goes first here, so the faulty step has index 0.
  EXPECT_NE(reason.find("steps[0] (open): there is no scene"), std::string::npos) << reason;
  // This file is found but cannot be used, which calls for a different reason from that of a
  // missing scene, and one that names the file.
  const std::string malformed =
      failure_of({{"steps", {{{"open", runner_fixture("malformed_scene.json")}}}}});
  EXPECT_NE(malformed.find("could not be opened"), std::string::npos) << malformed;
  EXPECT_NE(malformed.find("malformed_scene.json"), std::string::npos) << malformed;
}

}  // namespace
}  // namespace gallows::app_test
