#pragma once

#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

// The pin-forward puzzle: a pin moved along a row of stations with up, down and forward
// buttons; a hazard (tagged "circlebots") that hits it throws it back one station, and
// the object tagged "end" completes the puzzle. `collisionCheck` is a sensor that shows a
// hazard only while the hazard passes through it.

class Player_lerping : public gallows::Component {
 public:
  gallows::List<gallows::Ref<gallows::GameObject>> Positions;  // the stations, in order
  gallows::Vec3 StartingTransform{0, 0, 0};  // where the pin stood when the puzzle opened
  int indexe = 0;
  int curPositionId = 0;

  void on_enable() override { begin(); }
  void start() override { begin(); }
  void on_trigger_enter_2d(gallows::Collider2D& other) override { met(other); }
  void on_collision_enter_2d(gallows::Collider2D& other) override { met(other); }

  void MOveup();
  void MOvedown();
  void MOveforward();
  void Complete_circlebots();

 private:
  void begin();
  void met(gallows::Collider2D& other);
};

class collisionCheck : public gallows::Component {
 public:
  bool entered = false;

  void on_trigger_enter_2d(gallows::Collider2D& other) override { touch(other, true); }
  void on_trigger_exit_2d(gallows::Collider2D& other) override { touch(other, false); }
  void on_collision_enter_2d(gallows::Collider2D& other) override { touch(other, true); }
  void on_collision_exit_2d(gallows::Collider2D& other) override { touch(other, false); }

 private:
  void touch(gallows::Collider2D& other, bool touching);
};

namespace game::puzzles {
inline constexpr const char* kHazardTag = "circlebots";
inline constexpr const char* kGoalTag = "end";
}  // namespace game::puzzles
