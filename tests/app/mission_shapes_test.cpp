// Day 6's camera-room mission played through at the phone shapes where its door's lock
// could not be reached or finished: on a tall phone the major hint's box lay over the
// door's "Hack the lock", and on a 4:3 tablet the Number Stop's outer slots lay on their
// neighbours, so a tap on one pressed the other.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/runner_support.h"
#include "platform/ui/ui_system.h"

namespace gallows::app_test {
namespace {

struct Shape {
  const char* name;
  Vec2 screen;
};

void PrintTo(const Shape& shape, std::ostream* os) {
  *os << shape.name;
}

class MissionShapes : public RunnerTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(MissionShapes, TheCameraRoomMissionIsFinishedAtThisShape) {
  const Vec2 screen = GetParam().screen;
  const Value out =
      run(read_scenario_file(std::string(GALLOWS_TEST_FIXTURES) + "/missions/mission17.json"),
          [screen](Engine& engine) { ui_of(engine).set_screen_size(screen); });
  ASSERT_EQ(out.at("result"), "ok") << out.dump();
  const Value* end = nullptr;
  for (const Value& snapshot : out.at("snapshots"))
    if (snapshot.at("label") == "mission 17") end = &snapshot;
  ASSERT_NE(end, nullptr) << out.dump();
  EXPECT_EQ(end->at("values")[0], true) << "the complete panel is up";
}

INSTANTIATE_TEST_SUITE_P(Missions, MissionShapes,
                         ::testing::Values(Shape{"tall_phone", {2340, 1080}},
                                           Shape{"tablet", {1440, 1080}}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace gallows::app_test
