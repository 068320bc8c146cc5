#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

// Objects that turn or drift on their own.

// Turns about its own axes, in physics steps.
class rotate : public gallows::Component {
 public:
  float speedX = 10, speedY = 10, speedZ = 10;

  void fixed_update() override;
};

// Turns about the world's up axis through its own position.
class RotateThisObject : public gallows::Component {
 public:
  float speed = 0;

  void update() override;
};

// Turns `tr` (its own transform) about its own axes.
class RotationController : public gallows::Component {
 public:
  float speedX = 20, speedY = 40, speedZ = 80;
  gallows::Ref<gallows::Transform> tr;

  void awake() override;
  void update() override;
};

// Faces its target and circles it slowly.
class LookatRotate : public gallows::Component {
 public:
  gallows::Ref<gallows::Transform> target;

  void update() override;
};

// Drifts straight down (or up) and is gone some 13 seconds after its first frame: the
// falling debris, the rising embers.
class move : public gallows::Component {
 public:
  bool down = false;
  float Speed = 0;

  void update() override;
};

namespace game::effects {

// Turns `object` about the world axis `axis` through `pivot`: its position swings round
// the pivot and its rotation turns with it.
void rotate_around(gallows::Transform& object, const gallows::Vec3& pivot,
                   const gallows::Vec3& axis, float degrees);

}  // namespace game::effects
