/*
 * Reacts to the player entering, staying in or leaving trigger volumes; other colliders are
 * ignored. DayDesignTriggerCheck makes the shared button pulse and consumes Guimanager's
 * PerformeAction flag, with the object's name choosing the effect. CustomActionPerform also goes
 * by object name, workTriggerCheck swaps a carried crate after a short wait, and BasketOnOff does
 * its work once at start, without a trigger.
 */
#include "level/custom_action_triggers.h"

#include "flow/guimanager.h"
#include "level/level_triggers.h"
#include "platform/anim/animation.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/type_builder.h"
#include "platform/physics/primitive_colliders.h"

GALLOWS_REGISTER(DayDesignTriggerCheck) {
  type.field("Player", &DayDesignTriggerCheck::Player)
      .field("WireUnwinded", &DayDesignTriggerCheck::WireUnwinded);
  type.action("OpenPrisonCellDoor", &DayDesignTriggerCheck::OpenPrisonCellDoor);
}

GALLOWS_REGISTER(CustomActionPerform) {
  type.field("AnimPanel", &CustomActionPerform::AnimPanel)
      .field("ActionDone", &CustomActionPerform::ActionDone);
}

GALLOWS_REGISTER(workTriggerCheck) {
  type.field("Crate", &workTriggerCheck::Crate)
      .field("holdCrate", &workTriggerCheck::holdCrate)
      .field("AcidTubes", &workTriggerCheck::AcidTubes)
      .field("PlayerController", &workTriggerCheck::PlayerController);
}

GALLOWS_REGISTER(BasketOnOff) {
  type.field("Basket", &BasketOnOff::Basket)
      .field("OriganalClothes", &BasketOnOff::OriganalClothes)
      .field("LaundaryClothes", &BasketOnOff::LaundaryClothes);
}

namespace {

// The custom-action button pulses while its animation component is enabled.
void set_button_pulsing(bool pulsing) {
  // The button is shared by all places, so the last call decides whether it pulses.
  gallows::GameObject& button = *Guimanager::instance->CustomeActionPerformButton;
  game::level::component_of<gallows::Animation>(button, "Animation").set_enabled(pulsing);
}

}  // namespace

void DayDesignTriggerCheck::start() {
  Player = gallows::engine().find_with_tag(game::tutorial::kPlayerTag);
  WireUnwinded = false;
}

void DayDesignTriggerCheck::on_trigger_enter(gallows::Collider& other) {
  if (!game::level::is_player(other)) return;
  gallows::log::info("DayDesignTriggerCheck: the player is at '{}'", game_object().name());
  set_button_pulsing(true);
}

void DayDesignTriggerCheck::on_trigger_stay(gallows::Collider& other) {
  if (!game::level::is_player(other)) return;
  // Set again on each stay call, so the button pulses even if it was switched off after the player
  // came in.
  set_button_pulsing(true);
  Guimanager& gui = *Guimanager::instance;
  // The flag is not lowered on entry, so one already up acts on the first stay call.
  if (!gui.PerformeAction) return;
  gallows::log::info("DayDesignTriggerCheck: the player acts at '{}'", game_object().name());
  // In a place of another name the press is used up and only logged.
  if (game_object().name() == "PrisonDoorOpen") OpenPrisonCellDoor();
  set_button_pulsing(false);
  // Lowered so that one press acts once rather than on every stay call.
  gui.PerformeAction = false;
}

void DayDesignTriggerCheck::on_trigger_exit(gallows::Collider& other) {
  if (!game::level::is_player(other)) return;
  gallows::log::info("DayDesignTriggerCheck: the player left '{}'", game_object().name());
  set_button_pulsing(false);
}

void DayDesignTriggerCheck::OpenPrisonCellDoor() {
  gallows::log::info("OpenPrisonCellDoor");
  game::level::component_of<gallows::BoxCollider>(game_object(), "BoxCollider").set_enabled(false);
}

void CustomActionPerform::on_trigger_enter(gallows::Collider& other) {
  if (!game::level::is_player(other)) return;
  const std::string& place = game_object().name();
  if (place != "ClothesPickup" && place != "CratePickUp" && place != "AcidMixer") return;
  // Asked only at the moment of entry: an action that begins while the player is inside needs him
  // to come in again.
  if (!ActionDone->is_action_happening()) return;
  AnimPanel->Play("canvasanimClip");
}

void workTriggerCheck::start() {
  gallows::GameObject* player = gallows::engine().find_with_tag(game::tutorial::kPlayerTag);
  PlayerController = player ? player->get_component<player_controller>() : nullptr;
}

void workTriggerCheck::on_trigger_enter(gallows::Collider& other) {
  if (!game::level::is_player(other)) return;
  start_sequence(PutDown(), "PutDown");
  // Hidden at once, while the swap in PutDown comes 0.4 seconds later.
  transform().child(0).game_object().set_active(false);
}

gallows::Sequence workTriggerCheck::PutDown() {
  constexpr float kSetDownTime = 0.4f;
  co_await gallows::seconds(kSetDownTime);
  // No wait separates these steps, so the placed crate and the carried one change over together.
  Crate->set_active(true);
  holdCrate->set_active(false);
  PlayerController->HoldState(1);
  AcidTubes->set_active(true);
}

void BasketOnOff::start() {
  Basket->set_active(true);
  OriganalClothes->set_shared_material(LaundaryClothes);
}
