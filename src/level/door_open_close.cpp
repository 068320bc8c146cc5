#include "level/door_open_close.h"

#include "level/level_triggers.h"
#include "platform/core/transform.h"
#include "platform/data/type_builder.h"

GALLOWS_REGISTER(doorOpenclose) {
  type.field("SteelDoorAnim", &doorOpenclose::SteelDoorAnim);
}

void doorOpenclose::start() {
  SteelDoorAnim = transform().child(0).game_object().get_component<gallows::Animation>();
}

void doorOpenclose::on_trigger_enter(gallows::Collider& other) {
  if (game::level::is_player(other)) SteelDoorAnim->CrossFade("DoorOpen");
}

void doorOpenclose::on_trigger_exit(gallows::Collider& other) {
  if (game::level::is_player(other)) SteelDoorAnim->CrossFade("DoorClose");
}
