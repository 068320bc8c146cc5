#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody_2d.h"

// Controls that move a puzzle's 2D token: by swipes read from touches (Swipeit), by the
// flags of a per-frame swipe reader (swipe, Puzzle_Player_Behaviour), by the horizontal
// input axis (PlayerMove), or along a line once touched (player_throw).

class Swipeit : public gallows::Component {
 public:
  float minSwipeDistY = 0;  // screen pixels
  float minSwipeDistX = 0;
  gallows::Ref<gallows::Transform> player;
  gallows::Vec2 startPos{0, 0};

  void update() override;
};

// Reads the primary pointer and the first touch every frame: a tap, and one of four
// directions while a drag is mostly sideways.
class swipe : public gallows::Component {
 public:
  bool tap = false;
  bool swipeleft = false;
  bool swiperight = false;
  bool swipeup = false;
  bool swipedown = false;
  gallows::Vec2 starttouch{0, 0};
  gallows::Vec2 swipedelta{0, 0};
  bool isdragging = false;

  void update() override;
  void Reset();

  gallows::Vec2 SwipeDelta() const { return swipedelta; }
  bool SwipeLeft() const { return swipeleft; }
  bool SwipeRight() const { return swiperight; }
  bool SwipeUp() const { return swipeup; }
  bool SwipeDown() const { return swipedown; }
};

class Puzzle_Player_Behaviour : public gallows::Component {
 public:
  gallows::Ref<swipe> swipecontrols;
  gallows::Ref<gallows::Transform> player;

  void update() override;
  void on_trigger_enter_2d(gallows::Collider2D& other) override { met(other); }
  void on_collision_enter_2d(gallows::Collider2D& other) override { met(other); }

 private:
  void met(gallows::Collider2D& other);
};

class PlayerMove : public gallows::Component {
 public:
  float directionX = 0;
  gallows::Ref<gallows::Rigidbody2D> rb;

  void start() override;
  void update() override;
};

class player_throw : public gallows::Component {
 public:
  gallows::Ref<gallows::Transform> startMarker;
  gallows::Ref<gallows::Transform> endMarker;
  float speed = 1;  // units per second
  float startTime = 0;
  float journeyLength = 0;
  bool throwP = false;
  gallows::Ref<gallows::GameObject> complete;

  void start() override;
  void update() override;
  void on_pointer_down() override { throwP = true; }
  void on_trigger_enter_2d(gallows::Collider2D& other) override { met(other); }
  void on_collision_enter_2d(gallows::Collider2D& other) override { met(other); }

 private:
  void met(gallows::Collider2D& other);
  bool reported_empty_line_ = false;
};
