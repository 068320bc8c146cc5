/*
 * Both triggers point one shared static at their own transform, so the checkpoint the player left
 * last replaces the earlier one. Leaving the same volume again simply sets it anew.
 */
#include "tutorial/checkpoint_triggers.h"

#include "flow/guimanager.h"
#include "platform/data/type_builder.h"
#include "progress/pattren_match.h"
#include "tutorial/player_trigger.h"

GALLOWS_REGISTER(HINTMANGER) {
  type.field("LastchecKPosition", &HINTMANGER::LastchecKPosition);
}

GALLOWS_REGISTER(major_script) {}

void HINTMANGER::on_trigger_exit(gallows::Collider& other) {
  if (!game::tutorial::is_player(other)) return;
  Pattren_match::LastcheckPosition = &transform();
}

void major_script::on_trigger_exit(gallows::Collider& other) {
  if (!game::tutorial::is_player(other)) return;
  Pattren_match::LastcheckPosition = &transform();
  Guimanager::instance->GiveMajorhints(game_object().name());
}
