#pragma once

#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/render/line_renderer.h"

// The ring-stop puzzles: a ring spins, a piece orbits its centre, and the player stops the
// ring (by touching it, or from its controller button) at the moment the piece touches a
// marker tagged "end". Every correct stop raises a shared counter; the puzzle's frame
// completes the puzzle when the counter reaches the matches it needs.
//
// Rotator            the ring: spins about the screen axis, takes stop and resume presses
// Circle_rorator     the orbiting piece (also used to move hazards on a circle)
// parentcheck        lets a piece orbit only while its parent's piece works
// RoundCompleteCheck advances the staged letter rings to their next ring
// Rotation           a spinner without input, for decoration

class Circle_rorator;

class Rotator : public gallows::Component {
 public:
  float x = 0;    // spin angle, degrees; kept across openings
  int speed = 0;  // degrees per second
  int a = 0;      // presses so far: odd after a stop press
  bool reclick = true;
  bool spin_again = true;
  gallows::Ref<gallows::GameObject> circle;  // the piece this ring is judged by
  bool Reverse = false;
  gallows::Ref<gallows::GameObject> CompleteImage;
  gallows::Ref<gallows::GameObject> Handel;  // the ring's controller (legacy animation)

  void on_enable() override { begin(); }
  void start() override { begin(); }
  void update() override;
  // A touch or click on the ring's collider.
  void on_pointer_down() override;
  // The controller button.
  void Stopit();

  // Whether the ring has been matched from its controller in this opening.
  bool matched_by_controller() const { return controller_match_; }

 private:
  void begin();
  Circle_rorator& piece() const;
  void resume();
  void miss();

  bool controller_match_ = false;
};

class Circle_rorator : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> Circle;  // centre of the orbit
  bool Working = true;
  float RotateSpeed = 1;  // radians per second, clockwise
  float Radius = 0.93f;
  gallows::Vec2 _centre{0, 0};
  float _angle = 0;  // kept across openings
  bool entered = false;
  gallows::List<gallows::Ref<gallows::GameObject>> targets;  // ends of the on-screen line
  gallows::Ref<gallows::LineRenderer> l;
  bool DrawLineOnScreen = false;

  void on_enable() override { begin(); }
  void start() override { begin(); }
  void update() override;
  void fixed_update() override;
  void on_trigger_enter_2d(gallows::Collider2D& other) override;
  void on_trigger_exit_2d(gallows::Collider2D& other) override;
  void on_collision_enter_2d(gallows::Collider2D& other) override;
  void on_collision_exit_2d(gallows::Collider2D& other) override;

 private:
  void begin();
  void touch_marker(gallows::Collider2D& other, bool touching);
};

class parentcheck : public gallows::Component {
 public:
  gallows::Ref<Circle_rorator> ParentRotator;

  void start() override;
  void update() override;

 private:
  gallows::Ref<Circle_rorator> own_;  // this object's piece, found once
};

class RoundCompleteCheck : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> NextRound;
  gallows::Ref<gallows::GameObject> ThisRound;
  gallows::Ref<Circle_rorator> CurrentObject;
  bool Done = false;

  void start() override;
  void update() override;
};

class Rotation : public gallows::Component {
 public:
  float x = 0;
  int speed = 0;
  bool spin_again = true;
  bool Reverse = false;

  void start() override { spin_again = true; }
  void update() override;
};

namespace game::puzzles {
// Turns `angle` (degrees) on by this frame's spin and sets it as the object's rotation
// about the screen axis, as the rings and spinners do.
void spin(gallows::Transform& transform, float& angle, int speed, bool reverse);
}  // namespace game::puzzles
