/*
 * Replays two input scenarios through the headless runner and checks what they record. The shared
 * helper loads a scenario, runs it and hands back each snapshot's values under its label, and the
 * tests compare one moment with another. The places in a values list follow the order of the
 * fields the JSON fixture asks for, so fixture and indices must change together.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/runner_support.h"

namespace gallows::app_test {
namespace {

// The player's controls and camera as a scenario sees them in the shipped scenes:
// tests/fixtures/player/controls.json (day 1) and occluder.json (a small yard).
class PlayerControlsTest : public RunnerTest {
 protected:
  static std::string fixture_path(const std::string& name) {
    return std::string(GALLOWS_TEST_FIXTURES) + "/player/" + name;
  }
  std::map<std::string, Value> snapshots(const std::string& fixture) {
    Value scenario = read_scenario_file(fixture_path(fixture));
    // A scene opened by its file is found from the folder the tests run in.
    Value& open = scenario.at("steps")[0].at("open");
    // Only the file name is kept: a path such as a/b/yard.json becomes yard.json in the fixture
    // folder. A scene given by name is left as it is.
    if (open.get<std::string>().ends_with(".json"))
      open = fixture_path(open.get<std::string>().substr(open.get<std::string>().rfind('/') + 1));
    const Value out = run(scenario);
    EXPECT_EQ(out.at("result"), "ok");
    std::map<std::string, Value> seen;
    // Labels must differ within a fixture, because a repeated one overwrites the earlier values.
    for (const Value& s : out.at("snapshots"))
      seen[s.at("label").get<std::string>()] = s.at("values");
    return seen;
  }
};

TEST_F(PlayerControlsTest, StickCrouchAndLookPadOnDayOne) {
  auto seen = snapshots("controls.json");
  const Value& standing = seen.at("standing");
  EXPECT_FLOAT_EQ(standing[1].get<float>(), 1.8f);
  const Value& moved = seen.at("one second of stick");
  // Only x and z count, so a change of floor height adds nothing to the distance.
  const double covered = std::hypot(moved[0][0].get<double>() - standing[0][0].get<double>(),
                                    moved[0][2].get<double>() - standing[0][2].get<double>());
  EXPECT_NEAR(covered, 2.5, 0.1) << "a second of full stick covers the walking speed";
  EXPECT_NEAR(moved[1].get<double>(), 2.5, 0.05);
  EXPECT_FLOAT_EQ(seen.at("crouched")[0].get<float>(), 1.1f) << "the capsule is lowered";
  EXPECT_TRUE(seen.at("crouched")[1].get<bool>());
  EXPECT_GT(std::abs(seen.at("looked")[0].get<double>() - standing[2].get<double>()), 5)
      << "a drag on the look pad turns the camera";
}

TEST_F(PlayerControlsTest, AWallBetweenCameraAndPlayerIsFadedWhileItIsInTheWay) {
  auto seen = snapshots("occluder.json");
  EXPECT_EQ(seen.at("clear")[0], "Default");
  EXPECT_EQ(seen.at("behind the wall")[0], "Occluder");
  // The third reading proves that the change is undone, not just made.
  EXPECT_EQ(seen.at("clear again")[0], "Default");
}

}  // namespace
}  // namespace gallows::app_test
