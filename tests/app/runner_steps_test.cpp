// Time, settings and seeds as the runner applies them, and the step and section tables
// other modules extend.
#include <gtest/gtest.h>

#include "app/automation/scenario_registry.h"
#include "app/automation/scenario_steps.h"
#include "app/demo/demo_spawner.h"
#include "process.h"
#include "runner_support.h"

namespace gallows::app_test {
namespace {

using RunnerStepsTest = RunnerTest;

// A wait never runs short: 0.51 s at 60 frames a second is 30.6 frames and becomes 31, and even
// 1e-6 s costs a whole frame. A frame time of 0.016666 makes 1.5 s slightly more than 90 frames,
// hence 91. Rounding noise must not add a frame, as with 0.3 s at 0.1 s, which has to stay 3.
TEST_F(RunnerStepsTest, SecondsRoundUpToWholeFramesOfTheScenarioFrameTime) {
  const struct {
    double dt;
    double seconds;
    int frames;
  } cases[] = {
      {1.0 / 60, 1.5, 90}, {1.0 / 60, 0.5, 30}, {1.0 / 60, 0.51, 31}, {1.0 / 60, 0, 0},
      {1.0 / 60, 1e-6, 1}, {0.016666, 1.5, 91}, {0.125, 0.25, 2},     {0.125, 0.26, 3},
      {0.1, 0.3, 3},       {0.06, 0.18, 3},     {1.0 / 3, 1, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "dt " << c.dt << ", " << c.seconds << " s");
    const Value snap = last_snapshot(
        {{"dt", c.dt}, {"steps", {{{"seconds", c.seconds}}, {{"snapshot", "after"}}}}});
    EXPECT_EQ(snap.at("frame"), c.frames);
  }
}

// Without a "dt" the frame time is 1/60 s, which has no exact binary form, so the sum of 60 frames
// is compared with a tolerance. 0.125 is exact and needs none. A step of zero frames is valid and
// leaves the frame count alone.
TEST_F(RunnerStepsTest, FramesRunAtTheFixedFrameTime) {
  const Value out = run(
      {{"steps",
        {{{"frames", 60}}, {{"snapshot", "default"}}, {{"frames", 0}}, {{"snapshot", "none"}}}}});
  const Value& shots = out.at("snapshots");
  EXPECT_EQ(shots[0].at("frame"), 60);
  EXPECT_NEAR(shots[0].at("time").get<double>(), 1.0, 1e-5);
  EXPECT_EQ(shots[1].at("frame"), 60);
  const Value eighths =
      last_snapshot({{"dt", 0.125}, {"steps", {{{"frames", 3}}, {{"snapshot", "s"}}}}});
  EXPECT_EQ(eighths.at("time"), 0.375);
}

// The prepare hook runs first and still sees no Coins, so it gets its fallback of -1. The
// scenario's own prefs come next, then the steps. Null removes a setting, and removing one that
// was never there is accepted and leaves no entry.
TEST_F(RunnerStepsTest, PrefsAreWrittenBeforeTheFirstStepAndNullDeletes) {
  TempDir data;
  ScenarioOptions opts = options();
  opts.data_dir = data.path();
  int seen_before_steps = -1;
  opts.prepare = [&](Engine& engine) { seen_before_steps = engine.prefs().get_int("Coins", -1); };
  const Value out = run_scenario(
      {{"prefs", {{"Coins", 5}, {"Level", 2}, {"Gone", 1}}},
       {"steps",
        {{{"snapshot", "start"}},
         {{"prefs", {{"Coins", 7}, {"Gone", nullptr}, {"Never", nullptr}, {"Whole", 3.0}}}},
         {{"snapshot", "changed"}}}}},
      opts);
  EXPECT_EQ(seen_before_steps, -1) << "the prefs land after the engine is prepared";
  const Value& shots = out.at("snapshots");
  EXPECT_EQ(shots[0].at("prefs"), (Value{{"Coins", 5}, {"Level", 2}, {"Gone", 1}}));
  EXPECT_EQ(shots[1].at("prefs"), (Value{{"Coins", 7}, {"Level", 2}, {"Whole", 3}}));

  // The store in the data directory kept every change.
  opts.prepare = {};
  // The same data directory is used with no prefs in the scenario, so these values can only come
  // from the store on disk.
  const Value again = run_scenario({{"steps", {{{"snapshot", "next run"}}}}}, opts);
  EXPECT_EQ(again.at("snapshots")[0].at("prefs"),
            (Value{{"Coins", 7}, {"Level", 2}, {"Whole", 3}}));
}

// Runs the same two spawns under a given pair of seeds and compares where the crates land. A
// jitter of 5 makes the positions depend on the random draws. The last check passes 7 as the
// option and 8 in the scenario and must match the run seeded with 7.
TEST_F(RunnerStepsTest, SeedFixesTheRandomDrawsAndTheOptionOverridesTheScenario) {
  auto spawn_positions = [&](std::optional<uint64_t> override_seed, uint64_t scenario_seed) {
    ScenarioOptions opts = options([](Engine& engine) {
      auto* spawner = engine.create_object("Spawner")->add_component<DemoSpawner>();
      // With the start hook's spawning off, the two crates made by the call are the first, so
      // their names are Crate 1 and Crate 2.
      spawner->spawnOnStart = false;
      spawner->jitter = 5;
    });
    opts.seed = override_seed;
    const Value out =
        run_scenario({{"seed", scenario_seed},
                      {"steps",
                       {{{"call", "DemoSpawner"}, {"action", "Spawn"}, {"args", {2}}},
                        {{"snapshot", "s"},
                         {"get",
                          {{{"of", "Spawner/Crate 1:Transform"}, {"field", "position"}},
                           {{"of", "Spawner/Crate 2:Transform"}, {"field", "position"}}}}}}}},
                     opts);
    return out.at("snapshots")[0].at("values");
  };
  const Value seven = spawn_positions(std::nullopt, 7);
  EXPECT_EQ(spawn_positions(std::nullopt, 7), seven);
  EXPECT_NE(spawn_positions(std::nullopt, 8), seven);
  EXPECT_EQ(spawn_positions(7, 8), seven);
}

// Taking a snapshot starts a new stretch of log, so the second one, with no step in between, has
// nothing to show. Whole lists are compared, which means that any extra line logged by the runner
// would fail the test too.
TEST_F(RunnerStepsTest, EachSnapshotLogsWhatHappenedSinceThePreviousOne) {
  const Value out = run({{"steps",
                          {{{"prefs", {{"A", 1}}}},
                           {{"snapshot", "one"}},
                           {{"snapshot", "two"}},
                           {{"prefs", {{"B", 2}}}},
                           {{"snapshot", "three"}}}}});
  const Value& shots = out.at("snapshots");
  auto texts = [](const Value& snap) {
    std::vector<std::string> t;
    for (const auto& e : snap.at("log")) t.push_back(e.at("text"));
    return t;
  };
  EXPECT_EQ(texts(shots[0]), std::vector<std::string>{"scenario: set the setting \"A\" to 1"});
  EXPECT_TRUE(texts(shots[1]).empty());
  EXPECT_EQ(texts(shots[2]), std::vector<std::string>{"scenario: set the setting \"B\" to 2"});
  EXPECT_EQ(shots[2].at("log")[0].at("level"), "info");
}

// Registers a step, two snapshot sections and a setting as another module would, then runs a
// scenario that uses them. Registering a step name again replaces the earlier handler.
TEST_F(RunnerStepsTest, ModulesAddStepsSectionsAndSettings) {
  // Static: the tables outlive the test, and so must what their entries touch.
  static int first = 0, second = 0;
  register_scenario_step("test-poke", [](ScenarioContext&, const Value&) { ++first; });
  register_scenario_step("test-poke", [](ScenarioContext& context, const Value& step) {
    // The list has to include the step's own name as well as its options, since any key not listed
    // is refused.
    check_step_keys(step, {"test-poke", "times"});
    second += step.value("times", 1);
    context.advance_frames(2);
  });
  register_snapshot_section("testProbe",
                            [](Engine& engine) { return Value(engine.frame_index()); });
  register_snapshot_section("frame", [](Engine&) { return Value("replaced"); });
  static int applied_with = 0;
  static bool applied_before_steps = false;
  register_scenario_setting("testLevel", [](Engine& engine, const Value& value) {
    applied_with = value.get<int>();
    applied_before_steps = engine.frame_index() == 0;
  });

  const Value snap = last_snapshot(
      {{"testLevel", 4}, {"steps", {{{"test-poke", true}, {"times", 3}}, {{"snapshot", "s"}}}}});
  EXPECT_EQ(first, 0) << "the later registration replaced the earlier one";
  EXPECT_EQ(second, 3);
  // Still the number of frames run and not "replaced": a registered section cannot take the place
  // of the runner's own "frame".
  EXPECT_EQ(snap.at("frame"), 2);
  EXPECT_EQ(snap.at("testProbe"), 2);
  EXPECT_EQ(applied_with, 4);
  EXPECT_TRUE(applied_before_steps);
  // The misspelt "tmes" must stop the scenario, with the step's index and name in the message, and
  // not be ignored in favour of the default of 1.
  const std::string reason = failure_of({{"steps", {{{"test-poke", 1}, {"tmes", 3}}}}});
  EXPECT_NE(reason.find("steps[0] (test-poke): unknown key \"tmes\""), std::string::npos) << reason;
}

// The user interface registers its own "click"; until it does, the runner's stand-in says
// why a click cannot work instead of passing for one.
TEST_F(RunnerStepsTest, ClickStandInRefusesUntilTheUserInterfaceTakesItOver) {
  // The built-in steps go into a map of the test's own, so the result does not depend on whether a
  // user interface has registered its "click" in the shared table.
  std::map<std::string, ScenarioStep> builtins;
  add_builtin_steps(builtins);
  ASSERT_TRUE(builtins.contains("click"));
  Engine engine;
  struct Context : ScenarioContext {
    explicit Context(Engine& e) : e_(e) {}
    Engine& engine() override { return e_; }
    void advance_frames(int) override {}
    float frame_time() const override { return 1.0f / 60; }
    void add_snapshot(Value) override {}
    Engine& e_;
  } context(engine);
  try {
    builtins.at("click")(context, {{"click", "Anything"}});
    ADD_FAILURE() << "the stand-in accepted a click";
  } catch (const ScenarioError& e) {
    EXPECT_STREQ(e.what(), "no user interface yet");
  }
}

}  // namespace
}  // namespace gallows::app_test
