#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/packages/character/third_person_camera.h"

namespace gallows {
class Collider;
}

// A volume that offers the lock-on button while the player is in it. Anything leaving it
// takes the button away and lets go of the lock. Once the first kills are behind the
// player, the button's attention pulse stops when he is right at a locked guard.
class NeckBreakManager : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> Player;
  float distance = 0;
  gallows::Ref<gallows::ThirdPersonCamera> ThirdpersonCamera;

  void start() override;
  void update() override;
  void on_trigger_enter(gallows::Collider& other) override;
  void on_trigger_stay(gallows::Collider& other) override;
  void on_trigger_exit(gallows::Collider& other) override;

 private:
  gallows::Transform* self_ = nullptr;
};

// The cutscene-kill zone behind a guard (two levels below its root): while the player
// stands in it the cutscene-kill button is offered; once it is pressed, the zone's tag
// ("UnArmedsituation" or "Weaponsituation") picks the cutscene and the guard is killed,
// its body hidden for 2.5 or 4.5 seconds.
class TriggerCheck : public gallows::Component {
 public:
  void on_trigger_enter(gallows::Collider& other) override;
  void on_trigger_stay(gallows::Collider& other) override;
  void on_trigger_exit(gallows::Collider& other) override;
};
