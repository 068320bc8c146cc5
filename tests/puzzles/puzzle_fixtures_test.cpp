#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/process.h"

namespace gallows::testing {
namespace {

// Each puzzle of "GamePlay1" played by the game binary through real input:
// tests/fixtures/puzzles/*.json (written by scripts/scene_parts/puzzles.py) open the
// puzzle at its door, lose it, try again, win it by clicks, touches or drags at its
// pieces, wait for the access bar, and skip it once more by a rewarded video.
class PuzzleFixture : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    const std::string file =
        std::string(GALLOWS_TEST_FIXTURES) + "/puzzles/" + GetParam() + ".json";
    const app_test::Finished run = app_test::run_gallows(
        {"--scenario", file, "--data-dir", (dir / "data").string()}, dir.path());
    ASSERT_EQ(run.status, 0) << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
    const nlohmann::json out = nlohmann::json::parse(run.out);
    for (const auto& snapshot : out.at("snapshots"))
      snapshots[snapshot.at("label").get<std::string>()] = snapshot;
  }
  const nlohmann::json& values(const std::string& label) {
    return snapshots.at(label).at("values");
  }
  int coins(const std::string& label) {
    return snapshots.at(label).at("prefs").value("TotalCoin", 0);
  }
  // The root on or off, and the panel on show.
  void expect_state(const std::string& label, bool open, int panel) {
    EXPECT_EQ(values(label).at(0), open) << label;
    EXPECT_EQ(values(label).at(1), panel) << label;
  }

  app_test::TempDir dir;
  nlohmann::json snapshots = nlohmann::json::object();
};

constexpr int kHud = 12, kGranted = 11, kFailed = 13;

TEST_P(PuzzleFixture, IsLostTriedAgainFreshWonByInputAndSkippedOnce) {
  expect_state("opened", true, kHud);
  expect_state("lost", false, kFailed);
  expect_state("tried again", true, kHud);
  EXPECT_EQ(values("tried again"), values("opened")) << "trying again starts fresh";
  EXPECT_EQ(coins("lost"), 0);

  expect_state("won", false, kGranted);
  EXPECT_EQ(coins("won"), 100);
  expect_state("access granted", false, kGranted);

  expect_state("skipped", false, kGranted);
  EXPECT_EQ(coins("skipped"), 200) << "the video completes the puzzle";
  EXPECT_EQ(coins("skipped once"), 200) << "and only once";
}

INSTANTIATE_TEST_SUITE_P(Doors, PuzzleFixture,
                         ::testing::Values("door1_skull_rings", "door2_sketch_it",
                                           "door3_number_stop", "door4_pin_forward",
                                           "door5_mix_reactor", "door6_letter_rings",
                                           "door7_circle_dodge", "door8_mix_reactor_hard",
                                           "door9_final_word"));

}  // namespace
}  // namespace gallows::testing
