#pragma once

// The player's input stage: every frame it turns the stick and keys into the
// ThirdPersonController's input on the same object. The stick is the "Horizontal" and
// "Vertical" axes (WASD and the arrows at a desk, the on-screen joystick on a phone) plus
// `PlayerMOve`, the forward push of the HUD's movement buttons. At a desk: Shift held
// sprints, C crouches or stands, E is the custom action, F attacks, Q locks on or lets go.
// The HUD's buttons call the same actions (`ToggleSprint`, `Crouch`, `Attack`,
// `CustomAction`, `ToggleLock`).
//
// The custom action goes to what the player stands in: an item pick-up zone takes its
// item, else a generic trigger action starts, else the game's own custom action runs
// (`hooks.custom_action`, the HUD's custom-action button).
#include "platform/core/component.h"

namespace gallows {

class Input;
class ThirdPersonController;

class PlayerInput : public Component {
 public:
  struct Hooks {
    void (*custom_action)(PlayerInput&);
  };
  static inline Hooks hooks{};

  float PlayerMOve = 0;        // forward push from the HUD, -1..1
  bool sprintToggled = false;  // the HUD's sprint button, on until pressed again
  bool keysEnabled = true;     // desk keys (C, E, F, Q, Shift) are read

  void awake() override;
  void start() override;
  void update() override;

  void Crouch();
  void ToggleSprint() { sprintToggled = !sprintToggled; }
  void Attack();
  void CustomAction();
  void ToggleLock();

 private:
  ThirdPersonController* controller_ = nullptr;
  Input* input_ = nullptr;
};

}  // namespace gallows
