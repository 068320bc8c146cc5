/*
 * Moves a pin along a row of stations and up and down, throws it back with a hazard and finishes
 * at a goal. The tests call the trigger callbacks directly with a collider, so the tag on that
 * collider's object selects the outcome and no physics has to run. build() comes first, since it
 * fills the pointers that at() and move_to() use.
 */
#include <gtest/gtest.h>

#include "platform/render/sprite_renderer.h"
#include "puzzles/pin_forward.h"
#include "puzzles/puzzle_fixture.h"
#include "puzzles/puzzle_frames.h"

namespace gallows::testing {
namespace {

class PinForwardTest : public PuzzleTest {
 protected:
  void build() {
    open();
    GameObject& r = root(3);
    r.set_tag("AssaianCreedPuzzle");
    auto* check = r.add_component<Level_Check>();
    check->Puzzle_Tym = 90;
    check->Puzzle_tym_textDisplay = text(r, "Countdown");
    for (int i = 0; i < 4; ++i) {
      GameObject* station = child(r, "Station" + std::to_string(i));
      // The stations stand at x = 0, 3, 6 and 9. Only station 2 is raised, to y = 1, which shows
      // whether the pin takes a station's height or keeps its own.
      station->transform().set_position({3.0f * i, i == 2 ? 1.0f : 0.0f, 0});
      stations.push_back(station);
    }
    pin_object = child(r, "Pin");
    pin = pin_object->add_component<Player_lerping>();
    // The order of this list is the order of travel, and curPositionId counts along it from 0.
    for (GameObject* s : stations) pin->Positions.push_back(s);
    check->Player = pin_object;
    hazard = child(r, "Spark");
    hazard->set_tag("circlebots");
    hazard_collider = hazard->add_component<CircleCollider2D>();
    goal = child(r, "Goal");
    goal->set_tag("end");
    goal_collider = goal->add_component<CircleCollider2D>();
    open_puzzle_now(4);
  }
  Vec3 at() const { return pin_object->transform().position(); }
  void move_to(float y) { pin_object->transform().set_position({at().x, y, at().z}); }

  std::vector<GameObject*> stations;
  GameObject *pin_object = nullptr, *hazard = nullptr, *goal = nullptr;
  CircleCollider2D *hazard_collider = nullptr, *goal_collider = nullptr;
  Player_lerping* pin = nullptr;
};

TEST_F(PinForwardTest, ForwardKeepsTheHeightAndAHitThrowsBackToAWholeStation) {
  build();
  move_to(0.5f);
  pin->MOveforward();
  pin->MOveforward();
  EXPECT_EQ(at(), Vec3(6, 0.5f, 0)) << "the pin keeps its height at a higher station";
  pin->on_trigger_enter_2d(*hazard_collider);
  EXPECT_EQ(pin->curPositionId, 1);
  // Unlike a forward move, a hit takes over the station's whole position, so the height drops from
  // 0.5 to 0.
  EXPECT_EQ(at(), Vec3(3, 0, 0));
  pin->on_trigger_enter_2d(*hazard_collider);
  pin->on_trigger_enter_2d(*hazard_collider);
  EXPECT_EQ(pin->curPositionId, 0);
  EXPECT_EQ(at(), Vec3(0, 0, 0)) << "a hit at station 0 changes nothing";
}

TEST_F(PinForwardTest, UpAndDownClampToTheirOwnLimits) {
  build();
  // The rows fit a step of 0.5. Up from 4.8 would give 5.3 and is cut to 5.0; down from 3.0 would
  // give 2.5 and is cut to 1.25; down from -1.0 would give -1.5 and is cut to -1.25. The last row
  // shows that moving up does not apply the lower limit of moving down.
  const std::tuple<float, bool, float> cases[] = {{4.8f, true, 5.0f},
                                                  {3.0f, false, 1.25f},
                                                  {0.0f, false, -0.5f},
                                                  {-1.0f, false, -1.25f},
                                                  {-5.0f, true, -4.5f}};
  for (const auto& [from, up, to] : cases) {
    move_to(from);
    up ? pin->MOveup() : pin->MOvedown();
    EXPECT_FLOAT_EQ(at().y, to) << from << (up ? " up" : " down");
  }
}

TEST_F(PinForwardTest, ForwardStopsAtTheLastStation) {
  build();
  // Three moves reach station 3 at x = 3 * 3 = 9, and the other three must leave the pin there.
  for (int i = 0; i < 6; ++i) pin->MOveforward();
  EXPECT_EQ(pin->curPositionId, 3);
  EXPECT_EQ(at().x, 9);
}

TEST_F(PinForwardTest, TouchingTheGoalCompletesOnce) {
  build();
  // Completion happens inside the callback, as no frame runs before the checks.
  pin->on_trigger_enter_2d(*goal_collider);
  EXPECT_FALSE(root(3).active_self());
  EXPECT_EQ(coins(), 100);
  EXPECT_EQ(logged(LogLevel::kInfo, "Complete_circlebots"), 1);
}

TEST_F(PinForwardTest, TheSensorShowsAHazardOnlyWhileItPassesThrough) {
  build();
  auto* sprite = hazard->add_component<SpriteRenderer>();
  // Starts hidden, so only the sensor can have turned it on.
  sprite->set_enabled(false);
  auto* sensor = child(root(3), "Bar")->add_component<collisionCheck>();
  sensor->on_trigger_enter_2d(*hazard_collider);
  EXPECT_TRUE(sensor->entered);
  EXPECT_TRUE(sprite->enabled());
  sensor->on_trigger_exit_2d(*hazard_collider);
  EXPECT_FALSE(sensor->entered);
  EXPECT_FALSE(sprite->enabled());
  sensor->on_trigger_enter_2d(*goal_collider);
  EXPECT_FALSE(sensor->entered);
}

}  // namespace
}  // namespace gallows::testing
