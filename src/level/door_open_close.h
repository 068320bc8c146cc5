#pragma once

#include "platform/anim/animation.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace gallows {
class Collider;
}

// An unlocked sliding door: its first child slides open while the player stands in the
// trigger and closes behind him.
class doorOpenclose : public gallows::Component {
 public:
  gallows::Ref<gallows::Animation> SteelDoorAnim;

  void start() override;
  void on_trigger_enter(gallows::Collider& other) override;
  void on_trigger_exit(gallows::Collider& other) override;
};
