// The "until" step: frames run until a field reads as asked, or the run stops with the
// goal missed (status 3) and the snapshots taken so far.
#include <gtest/gtest.h>

#include "process.h"
#include "runner_support.h"

namespace gallows::app_test {
namespace {

using UntilStepTest = RunnerTest;

// The arena's clock counts 2 steps of 0.25 s: at 1/8 s per frame it finishes in frame 4.
Value clock_scenario(const Value& until) {
  // The condition sits at steps[2], an index other tests use to add "within". The snapshot comes
  // straight after it, so its frame number is the frame in which the wait ended.
  return {{"dt", 0.125},
          {"steps",
           {open_arena(),
            {{"call", "Clock:DemoCountdown"}, {"action", "Begin"}},
            until,
            {{"snapshot", "after"}}}}};
}

// The comparison is itself a key of the step, so one helper builds "equals", "not", "atMost" and
// "atLeast" conditions.
Value until_clock(const char* field, const char* comparison, const Value& value) {
  return {{"until", {{"of", "Clock:DemoCountdown"}, {"field", field}, {comparison, value}}}};
}

TEST_F(UntilStepTest, RunsFramesUntilTheConditionHolds) {
  // The remaining count drops by whole steps: it is 2 until frame 2 (2 x 0.125 = 0.25 s), then 1,
  // and the clock finishes in frame 4. That is why "atMost" 1 and "atMost" 1.5 both end in frame
  // 2.
  const struct {
    Value until;
    int frame;
  } cases[] = {
      {until_clock("finished", "equals", true), 4},
      {until_clock("remaining", "atMost", 1), 2},
      {until_clock("remaining", "atMost", 1.5), 2},
      {until_clock("remaining", "not", 2), 2},
      {until_clock("remaining", "atLeast", 2), 0},  // already true: no frame runs
      {until_clock("finished", "not", true), 0},
      {{{"until", {{"of", "Clock"}, {"field", "activeSelf"}, {"equals", true}}}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.until.dump());
    EXPECT_EQ(last_snapshot(clock_scenario(c.until)).at("frame"), c.frame);
  }
}

TEST_F(UntilStepTest, AGoalNotReachedInTimeStopsTheRunWithWhatWasLastSeen) {
  Value scenario = clock_scenario(until_clock("finished", "equals", true));
  // 0.25 s of game time is two frames, half of the 0.5 s the clock needs, so the goal is missed.
  scenario["steps"][2]["within"] = 0.25;
  // This insertion moves the condition from steps[2] to steps[3], the index the message must name.
  // It has to follow the line above, which would otherwise put "within" on the snapshot step.
  scenario["steps"].insert(scenario["steps"].begin() + 2, Value{{"snapshot", "started"}});
  try {
    run(scenario);
    FAIL() << "the run went on";
  } catch (const StepGoalNotReached& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("steps[3] (until): 'Clock:DemoCountdown' finished did not equal true "
                        "within 0.25 s of game time; last seen: false"),
              std::string::npos)
        << what;
    // The pointer is dereferenced next, so a null must end the test here.
    ASSERT_NE(e.output_so_far(), nullptr);
    const Value& output = *e.output_so_far();
    EXPECT_EQ(output.at("result"), "goal not reached");
    EXPECT_EQ(output.at("reason"), what);
    // Just "started" was taken; the "after" step behind the condition is never reached.
    ASSERT_EQ(output.at("snapshots").size(), 1u);
    EXPECT_EQ(output.at("snapshots")[0].at("label"), "started");
  }
}

TEST_F(UntilStepTest, ASelectorMatchingNothingIsWaitedForAndNamedWhenNothingCame) {
  try {
    // An object that is not there counts as a condition not yet met, since it may still appear, so
    // the run ends with a missed goal and not as a bad scenario.
    run({{"steps",
          {open_arena(),
           {{"until", {{"of", "Stage/Shelf/Box 9"}, {"field", "name"}, {"equals", "Box 9"}}},
            {"within", 0.1}}}}});
    FAIL() << "the run went on";
  } catch (const StepGoalNotReached& e) {
    EXPECT_NE(std::string(e.what()).find("last seen: 'Stage/Shelf/Box 9' matches nothing"),
              std::string::npos)
        << e.what();
  }
}

TEST_F(UntilStepTest, APausedGameEndsTheWaitByRealTime) {
  Value scenario = clock_scenario(until_clock("finished", "equals", true));
  scenario["steps"][2]["within"] = 1;
  // At time scale 0 game time stands still and the 1 s in "within" can never run out, so something
  // other than game time has to end the wait.
  EXPECT_THROW(run(scenario, [](Engine& engine) { engine.set_time_scale(0); }), StepGoalNotReached);
}

TEST_F(UntilStepTest, FaultsOfTheStepAreABadScenario) {
  // Each step is wrong in one way. The text "2" is refused where a number is needed, and "label"
  // fails because the field itself holds text. In the last case "within" may accompany "until", so
  // the two kinds in conflict are "until" and "frames".
  const struct {
    Value step;
    const char* reason;
  } cases[] = {
      {{{"until", "Clock"}}, "\"until\" takes {\"of\""},
      {{{"until", {{"field", "finished"}, {"equals", true}}}}, "\"until\" needs \"of\""},
      {{{"until", {{"of", "Clock:DemoCountdown"}, {"equals", true}}}}, "needs \"field\""},
      {{{"until", {{"of", "Clock:DemoCountdown"}, {"field", "finished"}}}}, "exactly one of"},
      {{{"until",
         {{"of", "Clock:DemoCountdown"}, {"field", "finished"}, {"equals", true}, {"not", true}}}},
       "exactly one of"},
      {{{"until", {{"of", "Clock:DemoCountdown"}, {"field", "remaining"}, {"atLeast", "2"}}}},
       "compare with a number"},
      {until_clock("label", "atLeast", 2), "reads \"Clock\", which is not a number"},
      {until_clock("colour", "equals", 2), "has no field 'colour'"},
      {{{"until", {{"of", "Clock:DemoCountdown"}, {"field", "finished"}, {"equal", true}}}},
       "unknown key \"equal\""},
      {{{"until", {{"of", "Clock"}, {"field", "x"}, {"equals", 1}}}, {"within", 1}, {"frames", 2}},
       "names two step kinds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step.dump());
    // The arena is opened first so that the selectors have a scene to look in.
    const std::string reason = failure_of({{"steps", {open_arena(), c.step}}});
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
  }
  // Zero, a negative number, text and a huge number are all refused, so the limit has an upper
  // bound as well as a lower one.
  for (const Value& within : {Value(0), Value(-1), Value("1"), Value(1e9)}) {
    SCOPED_TRACE(within.dump());
    Value step = until_clock("finished", "equals", true);
    step["within"] = within;
    const std::string reason = failure_of({{"steps", {open_arena(), step}}});
    EXPECT_NE(reason.find("\"within\" takes game seconds"), std::string::npos) << reason;
  }
}

TEST_F(UntilStepTest, TheCommandLineExitsWithStatusThreeAndPrintsTheSnapshotsSoFar) {
  TempDir dir;
  const fs::path file = dir / "late.json";
  // Nothing here calls Begin on the clock, so "finished" stays false for the full 2 s, although a
  // started clock needs only 0.5 s.
  std::ofstream(file) << R"({"dt": 0.125, "steps": [
      {"open": ")" << runner_fixture("arena.json")
                      << R"("}, {"snapshot": "opened"},
      {"until": {"of": "Clock:DemoCountdown", "field": "finished", "equals": true}, "within": 2}]})";
  const Finished run =
      run_gallows({"--scenario", file.string(), "--data-dir", (dir / "data").string()}, dir.path());
  EXPECT_EQ(run.status, 3) << run.err;
  // The whole of standard output is parsed as one document, so nothing else may be printed there;
  // the message goes to the error stream.
  const Value doc = Value::parse(run.out);
  EXPECT_EQ(doc.at("result"), "goal not reached");
  ASSERT_EQ(doc.at("snapshots").size(), 1u);
  EXPECT_EQ(doc.at("snapshots")[0].at("label"), "opened");
  const auto lines = lines_of(run.err);
  ASSERT_FALSE(lines.empty());
  // Only the last line is compared, which leaves room for other output before it.
  EXPECT_EQ(lines.back(), "gallows: step did not reach its goal: " + file.string() +
                              ": steps[2] (until): 'Clock:DemoCountdown' finished did not equal "
                              "true within 2 s of game time; last seen: false");
}

}  // namespace
}  // namespace gallows::app_test
