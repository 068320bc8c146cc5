/*
 * Plays the opening or closing clip and the door's own sound as the player enters or leaves the
 * trigger; other colliders are ignored.
 */
#include "level/door_open_close.h"

#include "audio/effect_sounds.h"
#include "level/level_triggers.h"
#include "platform/core/transform.h"
#include "platform/data/type_builder.h"

GALLOWS_REGISTER(doorOpenclose) {
  type.field("SteelDoorAnim", &doorOpenclose::SteelDoorAnim);
}

void doorOpenclose::start() {
  // Replaces whatever SteelDoorAnim held, so the animated door must be the first child.
  SteelDoorAnim = transform().child(0).game_object().get_component<gallows::Animation>();
}

void doorOpenclose::on_trigger_enter(gallows::Collider& other) {
  if (!game::level::is_player(other)) return;
  SteelDoorAnim->CrossFade("DoorOpen");
  game::play_own_sound(*this);
}

void doorOpenclose::on_trigger_exit(gallows::Collider& other) {
  if (!game::level::is_player(other)) return;
  SteelDoorAnim->CrossFade("DoorClose");
  game::play_own_sound(*this);
}
