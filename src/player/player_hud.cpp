// The player's package tells the level's HUD what it needs to show: the crouch button's
// image, the sprint button, the pick-up button, the lock-on indicator and button sprite;
// and the HUD's custom action answers the custom-action key when nothing nearer takes it.
#include "flow/guimanager.h"
#include "platform/core/game_object.h"
#include "platform/packages/character/player_input.h"
#include "platform/packages/character/third_person_camera.h"
#include "platform/packages/character/third_person_controller.h"

namespace {

Guimanager* hud() {
  return Guimanager::instance.get();
}

// A HUD member the scene left empty is passed over: the HUD is scene data.
void show(const gallows::Ref<gallows::GameObject>& object, bool on) {
  if (gallows::GameObject* o = object.get()) o->set_active(on);
}

void set_sprite(const gallows::Ref<gallows::Image>& image, const std::string& sprite) {
  if (gallows::Image* i = image.get()) i->sprite = sprite;
}

void crouch_changed(gallows::ThirdPersonController&, bool crouching) {
  if (Guimanager* gui = hud()) set_sprite(gui->Crounch, crouching ? gui->Sit : gui->Stand);
}

void sprint_offered(gallows::ThirdPersonController&, bool offered) {
  if (Guimanager* gui = hud()) show(gui->SprintButton, offered);
}

void pickup_zone_changed(gallows::ThirdPersonController&, gallows::ItemPickup* zone) {
  if (Guimanager* gui = hud()) show(gui->HandsButton, zone != nullptr);
}

void lock_changed(gallows::ThirdPersonCamera&, gallows::Transform* target) {
  Guimanager* gui = hud();
  if (!gui) return;
  show(gui->LockOnIndicator, target == nullptr);
  set_sprite(gui->LockOnImage, target ? gui->UnlockSprite : gui->LockOnSprite);
}

void custom_action(gallows::PlayerInput&) {
  if (Guimanager* gui = hud()) gui->CustomeButtonAction();
}

[[maybe_unused]] const bool installed = [] {
  gallows::ThirdPersonController::hooks.crouch_changed = &crouch_changed;
  gallows::ThirdPersonController::hooks.sprint_offered = &sprint_offered;
  gallows::ThirdPersonController::hooks.pickup_zone_changed = &pickup_zone_changed;
  gallows::ThirdPersonCamera::hooks.lock_changed = &lock_changed;
  gallows::PlayerInput::hooks.custom_action = &custom_action;
  return true;
}();

}  // namespace
