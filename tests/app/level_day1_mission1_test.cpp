/*
 * Plays one scenario through the runner and checks the state it recorded at labelled moments. The
 * fixture files the snapshots by label, and the tests then read their values, preferences and time
 * scale through small accessors. Googletest builds a new fixture object for each test, so the
 * whole scenario is replayed every time and no test depends on another. The positions in a
 * snapshot's values are set by the scenario file, so the two must change together.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/runner_support.h"

namespace gallows::app_test {
namespace {

// Mission 1 of day 1, played end to end by putting the player through its volumes:
// tests/fixtures/level/day1_mission1.json.
class DayOneMissionOne : public RunnerTest {
 protected:
  // The base set-up has to come first, as the run relies on it. A failed assertion here keeps the
  // test body from running on missing snapshots.
  void SetUp() override {
    RunnerTest::SetUp();
    const Value out =
        run(read_scenario_file(std::string(GALLOWS_TEST_FIXTURES) + "/level/day1_mission1.json"));
    ASSERT_EQ(out.at("result"), "ok");
    // Labels must be unique within the scenario, as a later snapshot replaces an earlier one with
    // the same label.
    for (const Value& snapshot : out.at("snapshots"))
      snapshots[snapshot.at("label").get<std::string>()] = snapshot;
  }
  const Value& values(const std::string& label) { return snapshots.at(label).at("values"); }
  // A key that was not stored reads as 0, so an expected 0 holds for both an unset preference and
  // a stored zero.
  int pref(const std::string& label, const std::string& key) {
    return snapshots.at(label).at("prefs").value(key, 0);
  }
  float time_scale(const std::string& label) {
    return snapshots.at(label).at("timeScale").get<float>();
  }
  static std::string path_of(const Value& reference) { return reference.at("path"); }

  Value snapshots = Value::object();
};

TEST_F(DayOneMissionOne, TheMissionStartsAtItsSpawnWithTheObjectiveHalfASecondLater) {
  const Value& early = values("objective not yet");
  EXPECT_EQ(early[0], "");
  EXPECT_TRUE(early[2].get<bool>()) << "mission 1 is on";
  EXPECT_FALSE(early[3].get<bool>()) << "mission 2 is off";
  EXPECT_EQ(early[4], "4:59");
  EXPECT_NEAR(early[5][1].get<double>(), 180, 1e-3) << "the camera starts turned round";
  EXPECT_EQ(values("objective")[0], "Reach the gate house without being seen.");
  EXPECT_EQ(values("objective")[1], "Reach the gate house without being seen.");
}

// The same position can mean different things in two snapshots: value 1 is the note's text while
// it is open, but a flag once it is closed.
TEST_F(DayOneMissionOne, TheGuardNoteSlowsTheGameUntilItIsClosed) {
  EXPECT_TRUE(values("note")[0].get<bool>());
  EXPECT_TRUE(values("note")[1].get<std::string>().starts_with("Prisoner Death Pleantly Note"));
  EXPECT_FLOAT_EQ(time_scale("note"), 0.01f);
  EXPECT_FALSE(values("note closed")[0].get<bool>());
  EXPECT_TRUE(values("note closed")[1].get<bool>());
  EXPECT_FLOAT_EQ(time_scale("note closed"), 1);
}

TEST_F(DayOneMissionOne, CheckpointsAndHintsFollowThePlayerUpTheYard) {
  EXPECT_EQ(path_of(values("checkpoint")[0]), "Level/Day1/Mission1/YardCheckpoint");
  EXPECT_TRUE(values("major hint")[0].get<bool>());
  EXPECT_EQ(values("major hint")[1], "Keep close to the left wall");
  EXPECT_EQ(path_of(values("major hint")[2]), "Level/Day1/Mission1/Keep close to the left wall");
  EXPECT_TRUE(values("hints updated")[0].get<std::string>().starts_with("Loot is Avalible"));
}

// The coins are paid by the finish snapshot, before the panel is up: the balance goes from 0 to
// 200 there. Time stands still only once the panel shows.
TEST_F(DayOneMissionOne, TheGateHouseCompletesTheMissionAndNextOpensTheSelection) {
  EXPECT_EQ(pref("hints updated", "TotalCoin"), 0);
  EXPECT_EQ(pref("finish", "TotalCoin"), 200);
  EXPECT_FALSE(values("finish")[0].get<bool>()) << "the panel comes 1.5 s later";
  EXPECT_TRUE(values("complete panel")[0].get<bool>());
  EXPECT_TRUE(values("complete panel")[1].get<bool>()) << "mission 1 marked done";
  EXPECT_TRUE(values("complete panel")[2].get<bool>()) << "mission 2 still to do";
  EXPECT_FLOAT_EQ(time_scale("complete panel"), 0);

  const Value& next = snapshots.at("next");
  EXPECT_EQ(next.at("scene").at("name"), "MainMenu");
  EXPECT_EQ(pref("next", "CurrentSubLevel"), 2);
  EXPECT_EQ(pref("next", "unlockSubLevel"), 1);
  EXPECT_EQ(pref("next", "LevelScreen"), 0);
  EXPECT_TRUE(values("next")[0].get<bool>()) << "the level selection";
  EXPECT_TRUE(values("next")[1].get<bool>()) << "with the missions of the day";
}

}  // namespace
}  // namespace gallows::app_test
