#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "app/runner_support.h"

namespace gallows::app_test {
namespace {

std::string level_fixture(const std::string& name) {
  return std::string(GALLOWS_TEST_FIXTURES) + "/level/" + name;
}

// Scenarios that play the level interactions through the runner, as a player would:
// by standing in their volumes, pressing the HUD's buttons and the fire button.
class InteractionsScenarios : public RunnerTest {
 protected:
  void play(const std::string& scenario, const std::string& assets = {}) {
    ScenarioOptions o = options();
    if (!assets.empty()) o.assets_dir = assets;
    const Value out = run_scenario(read_scenario_file(level_fixture(scenario)), o);
    ASSERT_EQ(out.at("result"), "ok");
    for (const Value& snapshot : out.at("snapshots")) {
      snapshots[snapshot.at("label").get<std::string>()] = snapshot;
      for (const Value& line : snapshot.at("log")) log_lines.push_back(line.at("text"));
    }
  }
  const Value& values(const std::string& label) { return snapshots.at(label).at("values"); }
  int pref(const std::string& label, const std::string& key) {
    return snapshots.at(label).at("prefs").value(key, 0);
  }
  int lines(const std::string& text) const {
    int n = 0;
    for (const std::string& line : log_lines) n += line == text;
    return n;
  }

  Value snapshots = Value::object();
  std::vector<std::string> log_lines;
};

// tests/fixtures/level/day1_door1.json: door 1 of day 1 in the shipped level, walked up to
// and, once open, walked through.
TEST_F(InteractionsScenarios, DoorOneZoomsOffersItsPuzzleAndOpensAfterTheBarFills) {
  play("day1_door1.json");
  const Value& door = values("at the door");
  EXPECT_EQ(pref("at the door", "PTA"), 1);
  EXPECT_TRUE(door[0].get<bool>()) << "the door camera is on";
  EXPECT_EQ(door[2], 0) << "the main camera draws nothing";
  EXPECT_TRUE(door[3].get<bool>()) << "the play-puzzle button is offered";
  EXPECT_NEAR(values("zooming in")[0].get<double>(), door[1].get<double>() - 2, 0.05);
  EXPECT_TRUE(values("puzzle open")[0].get<bool>());
  EXPECT_EQ(values("bar filling")[0], 11);
  EXPECT_NEAR(values("bar filling")[1][1].get<double>(), 0, 1e-3) << "still shut";
  EXPECT_EQ(values("granted")[0], 12);
  EXPECT_EQ(values("granted")[1], 1.0);
  const Value& open = values("door open");
  EXPECT_NEAR(open[0][1].get<double>(), 260, 0.5) << "swung open by 100 degrees";
  EXPECT_FALSE(open[1].get<bool>()) << "the door camera zoomed out and went off";
  EXPECT_FALSE(open[3].get<bool>()) << "the stand marker is gone";
  EXPECT_TRUE(open[4].get<std::string>().starts_with("Enemies Delight puzzel"));
  EXPECT_FALSE(values("walked on")[0].get<bool>()) << "the solved door is done";
  EXPECT_GT(values("walked on")[2][2].get<double>(), 26) << "walked through the open door";
  EXPECT_EQ(pref("walked on", "TotalCoin"), 100);
}

// tests/fixtures/level/day1_door1_shut.json: with door 1 shut there is no way round it into
// the inner yard, so the mission cannot be finished without its puzzle.
TEST_F(InteractionsScenarios, TheInnerYardIsReachedOnlyThroughDoorOne) {
  std::string failure;
  try {
    run(read_scenario_file(level_fixture("day1_door1_shut.json")));
  } catch (const std::exception& e) {
    failure = e.what();
  }
  EXPECT_NE(failure.find("InnerYard: the goal cannot be reached"), std::string::npos)
      << "the walk got in: " << failure;
}

// tests/fixtures/level/interactions_yard.json: a key and its fence door, a chest, the
// fire button on a bleeding guard, a dropper and a fan, in a small scene of their own.
TEST_F(InteractionsScenarios, KeyChestBloodDebrisAndFanPlayTheirPart) {
  play("interactions_yard.json", level_fixture("assets"));
  EXPECT_FALSE(values("start")[0].get<bool>()) << "the fence door waits for its key";
  EXPECT_TRUE(values("key taken")[0].get<bool>());
  EXPECT_FALSE(values("key taken")[1].get<bool>());
  EXPECT_EQ(pref("looted twice", "TotalCoin"), 10 + 75) << "a chest pays once";
  EXPECT_EQ(pref("looted twice", "LevelLoot"), 75);
  EXPECT_TRUE(values("blood")[0].get<bool>());
  EXPECT_TRUE(values("blood")[1].get<bool>());
  const Value& drop = values("first drop")[1];
  EXPECT_NEAR(drop[1].get<double>(), 200, 0.5);
  EXPECT_EQ(values("fan")[0], 0.0) << "the blades kill";
  EXPECT_TRUE(values("fan")[1].get<bool>()) << "busted";
  EXPECT_EQ(lines("14Call AdsPanel14"), 1) << "busted once";
  const Value& later = values("debris")[0];
  EXPECT_FALSE(later[0] == drop[0] && later[2] == drop[2]) << "the first rock has gone";
}

}  // namespace
}  // namespace gallows::app_test
