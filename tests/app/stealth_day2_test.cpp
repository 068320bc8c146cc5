/*
 * Plays recorded stealth scenarios from start to end and checks the snapshots they leave behind.
 * Each test hands a fixture's name to play, which runs it and returns the snapshots keyed by
 * label. The checks then pick entries from "values" by position, so the order in which a fixture
 * asks for its values has to stay in step with the indices used here.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/runner_support.h"

namespace gallows::app_test {
namespace {

// Day 2's stealth missions played through the runner, walking the player over the
// navigation mesh: tests/fixtures/stealth/*.json.
class StealthDayTwo : public RunnerTest {
 protected:
  Value play(const std::string& fixture) {
    const Value out =
        run(read_scenario_file(std::string(GALLOWS_TEST_FIXTURES) + "/stealth/" + fixture));
    Value by_label = Value::object();
    // A run that did not end well is reported with its whole output, and the empty result leaves
    // the caller no snapshot to check.
    if (out.at("result") != "ok") {
      ADD_FAILURE() << out.dump();
      return by_label;
    }
    // Labels are the keys, so a label used twice in one fixture would keep just its later
    // snapshot.
    for (const Value& snapshot : out.at("snapshots"))
      by_label[snapshot.at("label").get<std::string>()] = snapshot;
    return by_label;
  }
};

TEST_F(StealthDayTwo, TheGateGuardIsTakenDownFromBehind) {
  const Value s = play("day2_gate_guard.json");
  const Value& behind = s.at("crouched behind the gate guard").at("values");
  EXPECT_FALSE(behind[0].get<bool>()) << "he never saw the player";
  EXPECT_TRUE(behind[1].get<bool>()) << "the victim double stands in for him";
  EXPECT_LE(behind[2].get<double>(), 2.0);
  const Value& dead = s.at("the gate guard is dead");
  // The yard guard on the way was taken down first: two kills at 25 coins each.
  EXPECT_EQ(dead.at("values")[0], 2) << "the kill counter";
  EXPECT_EQ(dead.at("values")[1], 0.0);
  EXPECT_EQ(dead.at("prefs").at("TotalCoin"), 50);
  EXPECT_EQ(dead.at("timeScale"), 1.0);
}

TEST_F(StealthDayTwo, StandingInTheGateGuardsViewGetsThePlayerChasedAndHit) {
  const Value s = play("day2_seen_by_the_guard.json");
  // The unseen start is checked first, so that the chase further down must come from stepping into
  // his view.
  EXPECT_FALSE(s.at("standing in the yard").at("values")[0].get<bool>())
      << "walking up behind him goes unseen";
  EXPECT_EQ(s.at("seen").at("values")[0], "Chase");
  EXPECT_TRUE(s.at("seen").at("values")[1].get<bool>()) << "his cone turns to the alarm colour";
  EXPECT_EQ(s.at("caught").at("values")[0], "Attack");
}

TEST_F(StealthDayTwo, TheYardCameraIsSwitchedOffFromItsTowerAndThePathIsClear) {
  const Value s = play("day2_yard_camera.json");
  const Value& at = s.at("at the switch").at("values");
  // Numbers and text are told apart: this value is the number 18, while the one read half way is
  // the text "12".
  EXPECT_EQ(at[0], 18);
  EXPECT_TRUE(at[1].get<bool>()) << "the look-at camera shows the agent at work";
  EXPECT_EQ(at[2], 0);
  EXPECT_EQ(s.at("half way").at("values")[0], "12");
  EXPECT_TRUE(s.at("half way").at("values")[1].get<bool>());
  const Value& off = s.at("switched off").at("values");
  EXPECT_EQ(off[0], 12);
  EXPECT_EQ(off[1], -1);
  EXPECT_EQ(off[2], "Camera Turned Off , Path Way Cleared");
  EXPECT_EQ(s.at("through the yard").at("values")[0], 3) << "the mission is complete";
}

TEST_F(StealthDayTwo, WalkingIntoTheYardCamerasViewBusts) {
  const Value s = play("day2_yard_camera_bust.json");
  const Value& seen = s.at("in the camera's view").at("values");
  EXPECT_TRUE(seen[0].get<bool>()) << "the bust is on its way";
  EXPECT_TRUE(seen[1].get<bool>()) << "the camera's cone turns to the alarm colour";
  // The label's presence is enough: it shows that the run got as far as that snapshot.
  EXPECT_TRUE(s.contains("busted"));
}

}  // namespace
}  // namespace gallows::app_test
