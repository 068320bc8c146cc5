/*
 * Turns its object at a steady rate and kills the player on contact.
 */
#include "level/fan_rotate.h"

#include "level/level_triggers.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/data/type_builder.h"
#include "platform/packages/character/health.h"

GALLOWS_REGISTER(fanRotate) {
  type.field("rotationSpeed", &fanRotate::rotationSpeed).field("Player", &fanRotate::Player);
}

void fanRotate::start() {
  Player = gallows::engine().find_with_tag(game::tutorial::kPlayerTag);
}

void fanRotate::update() {
  // Scaling by frame time makes the speed independent of frame rate: 90 degrees a second over a
  // 0.02 second frame turns 1.8 degrees.
  transform().rotate(rotationSpeed * gallows::game_time().delta_time, gallows::Space::kSelf);
}

void fanRotate::on_trigger_enter(gallows::Collider& other) {
  if (!game::level::is_player(other)) return;
  game::level::component_of<gallows::Health>(other.game_object(), "Health").InstantKill();
}
