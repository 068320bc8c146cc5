/*
 * Feeds the controller on the same object each frame and routes the button actions. awake fetches
 * the input and start the controller; update then writes movement and sprint, and turns key
 * presses into calls of the same methods the registered actions use. Without a controller update
 * does nothing, but CustomAction and ToggleLock can still act.
 */
#include "platform/packages/character/player_input.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/data/type_builder.h"
#include "platform/input/input.h"
#include "platform/packages/character/generic_action.h"
#include "platform/packages/character/item_pickup.h"
#include "platform/packages/character/lock_on.h"
#include "platform/packages/character/third_person_controller.h"

namespace gallows {

void PlayerInput::awake() {
  input_ = &input_of(game_object().engine());
}

void PlayerInput::start() {
  controller_ = get_component<ThirdPersonController>();
  if (!controller_)
    log::warn("the PlayerInput on '{}' has no ThirdPersonController to drive",
              game_object().path());
}

void PlayerInput::update() {
  if (!controller_) return;
  Input& in = *input_;
  // Stick and HUD push add up before the clamp: 0.7 plus 1 gives 1, and -1 plus 1 cancels to 0.
  const float forward = std::clamp(in.get_axis("Vertical") + PlayerMOve, -1.0f, 1.0f);
  controller_->input = Vec2(in.get_axis("Horizontal"), forward);
  const bool shift = keysEnabled && (in.get_key(Key::kLeftShift) || in.get_key(Key::kRightShift));
  controller_->sprintInput = sprintToggled || shift;
  // Movement and the toggled sprint are already written, so switching the keys off mutes only
  // Shift and the four keys below.
  if (!keysEnabled) return;
  if (in.get_key_down(Key::kC)) Crouch();
  if (in.get_key_down(Key::kE)) CustomAction();
  if (in.get_key_down(Key::kF)) Attack();
  if (in.get_key_down(Key::kQ)) ToggleLock();
}

void PlayerInput::Crouch() {
  if (controller_) controller_->Crouch();
}

void PlayerInput::Attack() {
  if (controller_) controller_->Attack();
}

void PlayerInput::CustomAction() {
  if (controller_) {
    // A zone claims the action even when take() returns false, so nothing further down starts as
    // well.
    if (ItemPickup* zone = controller_->pickup_zone()) {
      zone->take();
      return;
    }
  }
  // With no current action, or when Perform() returns false, the request falls through to the
  // game's hook.
  if (GenericAction* action = GenericAction::current.get(); action && action->Perform()) return;
  if (hooks.custom_action) hooks.custom_action(*this);
}

void PlayerInput::ToggleLock() {
  if (LockOn* lock = get_component<LockOn>()) lock->ToggleLock();
}

GALLOWS_REGISTER(PlayerInput) {
  type.field("PlayerMOve", &PlayerInput::PlayerMOve)
      .field("sprintToggled", &PlayerInput::sprintToggled)
      .field("keysEnabled", &PlayerInput::keysEnabled)
      .action("Crouch", &PlayerInput::Crouch)
      .action("ToggleSprint", &PlayerInput::ToggleSprint)
      .action("Attack", &PlayerInput::Attack)
      .action("CustomAction", &PlayerInput::CustomAction)
      .action("ToggleLock", &PlayerInput::ToggleLock);
}

}  // namespace gallows
