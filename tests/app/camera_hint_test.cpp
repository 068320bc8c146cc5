#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/runner_support.h"

namespace gallows::app_test {
namespace {

// A camera tells the player where its switch is on his way there: walking crouched from
// the spawn point (by way of `via`) to just short of the switch, the HUD's hint box shows
// the camera's hint (a hint volume shows its text as he leaves it, so a
// band he is still inside, or one he walks round, says nothing in time).
struct OnTheWay {
  int day;
  int sub_level;
  double via_x, via_z;
  double x, z;  // short of the switch
  const char* hint;
};

void PrintTo(const OnTheWay& w, std::ostream* os) {
  *os << "mission " << w.sub_level;
}

class CameraHint : public RunnerTest, public ::testing::WithParamInterface<OnTheWay> {};

TEST_P(CameraHint, IsReadBeforeTheSwitch) {
  const OnTheWay& w = GetParam();
  const Value last =
      last_snapshot({{"prefs",
                      {{"CurrentLevel", w.day},
                       {"CurrentSubLevel", w.sub_level},
                       {"TutorialDone", 1},
                       {"TotalCoin", 0}}},
                     {"ads", {{"fill", 0}}},
                     {"steps",
                      {{{"open", "GamePlay1"}},
                       {{"seconds", 0.6}},
                       {{"walk", {w.via_x, 0, w.via_z}}, {"within", 30}, {"crouch", true}},
                       {{"walk", {w.x, 0, w.z}}, {"within", 30}, {"crouch", true}},
                       {{"snapshot", "short of the switch"},
                        {"get",
                         {{{"of", "Canvas/MajorHint"}, {"field", "activeSelf"}},
                          {{"of", "Canvas/MajorHint/MajorText:Text"}, {"field", "text"}}}}}}}});
  EXPECT_EQ(last.at("values")[0], true);
  EXPECT_EQ(last.at("values")[1], w.hint);
}

std::string mission_name(const ::testing::TestParamInfo<OnTheWay>& info) {
  return "mission" + std::to_string(info.param.sub_level);
}

INSTANTIATE_TEST_SUITE_P(
    Missions, CameraHint,
    ::testing::Values(OnTheWay{3, 7, 2, 1, 3.8, 3.2,
                               "A camera watches the north end, its switch is by the entrance"},
                      OnTheWay{3, 8, 28, 1, 27, 3.2,
                               "A camera watches the cages, its switch is by the west wall"},
                      OnTheWay{
                          3, 9, 61, 10, 63, 21,
                          "A camera watches the cell door, its switch is at the control panel"},
                      OnTheWay{5, 15, 56.3, 4, 56.3, 22,
                               "A camera watches the door, its switch is by the east wall"}),
    mission_name);

}  // namespace
}  // namespace gallows::app_test
