/*
 * Drops copies of an object from a fixed height at random places, in an endless sequence begun by
 * start().
 */
#include "level/spawner.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/data/type_builder.h"

GALLOWS_REGISTER(spawner) {
  type.field("ObjectToSpawn", &spawner::ObjectToSpawn).field("spawnTime", &spawner::spawnTime);
}

namespace {

constexpr float kDropHeight = 200;
constexpr int kLowestX = -250, kPastHighestX = 80;
constexpr int kLowestZ = -80, kPastHighestZ = 320;

}  // namespace

void spawner::start() {
  start_sequence(Spawn(), "Spawn");
}

gallows::Sequence spawner::Spawn() {
  for (;;) {
    // Waiting first means nothing falls at the start; spawnTime is read anew each round.
    co_await gallows::seconds(spawnTime);
    gallows::Engine& engine = gallows::engine();
    const float x = static_cast<float>(engine.random().range(kLowestX, kPastHighestX));
    const float z = static_cast<float>(engine.random().range(kLowestZ, kPastHighestZ));
    engine.instantiate(ObjectToSpawn->game_object(), {x, kDropHeight, z},
                       gallows::Quat{1, 0, 0, 0});
    // Keeps at least a frame between two drops, even with a spawnTime of 0.
    co_await gallows::next_frame();
  }
}
