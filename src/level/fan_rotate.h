#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace gallows {
class Collider;
}

// A fan blade that turns without end and kills the player who touches it. The door kind
// "fanstop" switches the turning off; whether the stopped fan still kills is up to its
// trigger, which the scene may leave on.
class fanRotate : public gallows::Component {
 public:
  gallows::Vec3 rotationSpeed{0, 0, 0};  // degrees a second about its own axes
  gallows::Ref<gallows::GameObject> Player;

  void start() override;
  void update() override;
  void on_trigger_enter(gallows::Collider& other) override;
};
