#pragma once

#include <string>

#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace gallows {
class Collider;
}

// One-line behaviours the scenes use here and there.

class Objectpooling : public gallows::Component {
 public:
  void PrintFloat(float) {}
};

// Hides the player and blanks a camera at start (a scene that shows something else first).
class objectsSetactiveFalse : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> Player;
  gallows::Ref<gallows::GameObject> Camera;

  void start() override;
};

// Brings `ABC` in with itself.
class onenable : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> ABC;

  void awake() override;
};

// Gone as soon as the puzzles' path length reads 1.
class destroy1 : public gallows::Component {
 public:
  void update() override;
};

// Completes the level as soon as its object comes on (the end of a cutscene).
class DoneAnimation : public gallows::Component {
 public:
  void start() override;
};

// Puts the indicator where this object stands.
class indicatorpointMove : public gallows::Component {
 public:
  gallows::Ref<gallows::Transform> Indicatorpoint;

  void start() override;
};

// The kitchen: the player walking in plays the meal cutscene and brings out the knife.
class animationPlay : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> KnifeObject;

  void on_trigger_enter(gallows::Collider& other) override;
};

// Bursts (shows its child) when something tagged `mytag` hits it, and is gone `time`
// seconds later.
class TriggerExplosion : public gallows::Component {
 public:
  std::string mytag;
  gallows::Ref<gallows::GameObject> child;
  float time = 0.1f;

  void on_collision_enter(gallows::Collider& other) override;
};

// Steers its rigid body from the input axes: roll and yaw from "Horizontal", pitch from
// "Vertical", thrust from "Jump".
class CharacterMotion : public gallows::Component {
 public:
  int force = 30;
  float speed = 0;
  gallows::Vec3 locVel{0, 0, 0};
  gallows::List<float> PYR;

  void fixed_update() override;
};
