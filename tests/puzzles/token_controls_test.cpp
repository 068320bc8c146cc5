/*
 * Drives the swipe readers and token movers through simulated input and engine frames, then checks
 * the direction flags and the token's position. Pointer and axis events go into the engine's Input
 * and reach the components when frames run, so a test injects an event, runs a frame and only then
 * reads the result. The trigger and collision hooks, and one mover's update, are called directly
 * instead. ThrowTest builds on the same fixture with a token that travels between two markers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/engine_fixture.h"
#include "platform/input/input.h"
#include "platform/physics/collider_2d.h"
#include "puzzles/token_controls.h"

namespace gallows::testing {
namespace {

class TokenControlsTest : public EngineTest {
 protected:
  Input& in() { return input_of(engine); }
  GameObject* token(Vec3 at = {0, 0, 0}) {
    GameObject* o = engine.create_object("Token");
    o->transform().set_position(at);
    return o;
  }
};

TEST_F(TokenControlsTest, AMouseDragReportsItsDirectionFromWhereThePressBegan) {
  auto* reader = engine.create_object("Swipe")->add_component<swipe>();
  frames(1);
  // The button stays down from here to the mouse_up below, so both moves belong to one drag that
  // began at (100, 100).
  in().mouse_down({100, 100});
  frames(1);
  EXPECT_TRUE(reader->tap);
  in().mouse_move({200, 110});
  frames(1);
  EXPECT_EQ(reader->starttouch, Vec2(100, 100));
  EXPECT_TRUE(reader->SwipeRight());
  EXPECT_TRUE(reader->SwipeUp()) << "a sideways swipe also names its vertical half";
  EXPECT_EQ(reader->SwipeDelta(), Vec2(100, 10));
  // The pointer is now (20 - 100, 120 - 100) = (-80, 20) from the press, so the direction turns
  // from right to left within the same drag.
  in().mouse_move({20, 120});
  frames(1);
  EXPECT_TRUE(reader->SwipeLeft());
  in().mouse_up({20, 120});
  frames(1);
  EXPECT_FALSE(reader->isdragging);
  EXPECT_FALSE(reader->SwipeLeft());
}

TEST_F(TokenControlsTest, ATouchDragReportsItsDirectionAndAMostlyVerticalOneNone) {
  auto* reader = engine.create_object("Swipe")->add_component<swipe>();
  frames(1);
  in().touch_began(0, {500, 500});
  frames(1);
  in().touch_moved(0, {420, 520});
  frames(1);
  EXPECT_TRUE(reader->SwipeLeft());
  // This is (10, 200) from where the touch began. So steep a drag gives no direction at all, not
  // even up.
  in().touch_moved(0, {510, 700});
  frames(1);
  EXPECT_FALSE(reader->SwipeLeft() || reader->SwipeRight() || reader->SwipeUp() ||
               reader->SwipeDown());
}

TEST_F(TokenControlsTest, SwipeFlagsMoveTheTokenAndAHazardRemovesIt) {
  auto* reader = engine.create_object("Swipe")->add_component<swipe>();
  GameObject* t = token();
  auto* mover = t->add_component<Puzzle_Player_Behaviour>();
  mover->swipecontrols = reader;
  mover->player = &t->transform();
  // The flags are set by hand and update is called without a frame, so nothing the reader does in
  // a frame can change them in between.
  reader->swiperight = true;
  reader->swipedown = true;
  mover->update();
  // Both flags act in a single update: 1.5 to the right and 0.5 down.
  EXPECT_EQ(t->transform().position(), Vec3(1.5f, -0.5f, 0));
  GameObject* spark = engine.create_object("Spark");
  spark->set_tag("circlebots");
  mover->on_trigger_enter_2d(*spark->add_component<CircleCollider2D>());
  EXPECT_TRUE(t->being_destroyed());
}

TEST_F(TokenControlsTest, SwipeitMovesOnlyForSwipesLongerThanItsDistances) {
  GameObject* t = token();
  auto* control = engine.create_object("Swiper")->add_component<Swipeit>();
  control->player = &t->transform();
  control->minSwipeDistX = 50;
  control->minSwipeDistY = 50;
  // The touch begins and ends in separate frames, so the control sees the start before the end.
  // The two frames after the release leave it time to move the token.
  const auto swipe_by = [&](Vec2 from, Vec2 to) {
    in().touch_began(0, from);
    frames(1);
    in().touch_ended(0, to);
    frames(2);
  };
  // 30 across and 40 up both fall short of the 50 set for their axis, so the token stays put.
  swipe_by({500, 500}, {530, 540});
  EXPECT_EQ(t->transform().position(), Vec3(0, 0, 0));
  // 200 right and 200 down pass both limits, and the token takes one step on each axis.
  swipe_by({500, 500}, {700, 300});
  EXPECT_EQ(t->transform().position(), Vec3(1.5f, -0.5f, 0));
}

TEST_F(TokenControlsTest, PlayerMoveDrivesTheBodyFromTheHorizontalAxis) {
  GameObject* t = token();
  auto* body = t->add_component<Rigidbody2D>();
  body->gravity_scale = 0;
  t->add_component<PlayerMove>();
  in().set_virtual_axis("Horizontal", 0.5f);
  frames(2);
  EXPECT_FLOAT_EQ(body->velocity().x, 5);
}

class ThrowTest : public TokenControlsTest {
 protected:
  // Places the token on the start marker and fills in the markers and speed before any frame runs.
  // The engine owns the objects, so the reference is good only while the token lives.
  player_throw& thrown(Vec3 from, Vec3 to) {
    GameObject* start = engine.create_object("Start");
    start->transform().set_position(from);
    GameObject* end = engine.create_object("End");
    end->transform().set_position(to);
    GameObject* t = token(from);
    auto* toss = t->add_component<player_throw>();
    toss->startMarker = &start->transform();
    toss->endMarker = &end->transform();
    toss->speed = 2;
    return *toss;
  }
};

TEST_F(ThrowTest, ALateTouchStartsTheTokenPartWayAlongItsLine) {
  player_throw& toss = thrown({0, 0, 0}, {4, 0, 0});
  frames(60);  // one second after it started
  toss.on_pointer_down();
  frames(1);
  // The clock runs from the component's start, not from the touch: 61 frames are 61/60 s, and at
  // speed 2 that is 2.03 units. The tolerance allows for one frame more or less, which is 0.033.
  EXPECT_NEAR(toss.transform().position().x, 2.03f, 0.05f);
  // By now 181 frames would carry the token 6.03 units, but the line is only 4 long, so it must
  // rest exactly on the end marker.
  frames(120);
  EXPECT_EQ(toss.transform().position(), Vec3(4, 0, 0));
}

TEST_F(ThrowTest, MarkersInOnePlaceAreReportedOnceAndNeverMakeANaNPosition) {
  // The line between these markers has zero length, so a fraction worked out by dividing by that
  // length would be 0/0, which is NaN.
  player_throw& toss = thrown({1, 2, 0}, {1, 2, 0});
  frames(2);
  toss.on_pointer_down();
  frames(30);
  const Vec3 p = toss.transform().position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  EXPECT_EQ(p, Vec3(1, 2, 0));
  EXPECT_EQ(logged(LogLevel::kError, "start and end markers stand at the same place"), 1);
}

TEST_F(ThrowTest, AHazardRemovesTheTokenAndTheEndSwitchesTheCompleteMarkOn) {
  player_throw& toss = thrown({0, 0, 0}, {4, 0, 0});
  GameObject* done = engine.create_object("Done");
  // The mark starts switched off, so finding it active later proves that the trigger did it.
  done->set_active(false);
  toss.complete = done;
  GameObject* goal = engine.create_object("Goal");
  goal->set_tag("end");
  toss.on_trigger_enter_2d(*goal->add_component<CircleCollider2D>());
  EXPECT_TRUE(done->active_self());
  GameObject* spark = engine.create_object("Spark");
  spark->set_tag("circlebots");
  toss.on_collision_enter_2d(*spark->add_component<CircleCollider2D>());
  EXPECT_TRUE(toss.game_object().being_destroyed());
}

}  // namespace
}  // namespace gallows::testing
