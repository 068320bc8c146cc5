/*
 * Creates numbered objects along a line and keeps references to them in a list. The length of that
 * list gives both the next number and the next place, so repeated spawns carry on from where the
 * last one ended. Both ways of spawning meet in create, which sets the parent and position,
 * extends the list and updates the shared statistics; Remove takes an entry out and has the engine
 * destroy its object.
 */
#include "app/demo/demo_spawner.h"

#include "app/demo/demo_stats.h"
#include "app/demo/narration.h"
#include "platform/core/engine.h"
#include "platform/data/type_builder.h"

namespace gallows {

GALLOWS_REGISTER(DemoSpawner) {
  type.field("count", &DemoSpawner::count)
      .field("prefix", &DemoSpawner::prefix)
      .field("spacing", &DemoSpawner::spacing)
      .field("jitter", &DemoSpawner::jitter)
      .field("spawnOnStart", &DemoSpawner::spawnOnStart)
      .field("container", &DemoSpawner::container)
      .field("spawned", &DemoSpawner::spawned)
      .read_only("spawnedCount", &DemoSpawner::spawned_count)
      .action("Spawn", &DemoSpawner::Spawn)
      .action("SpawnAt", &DemoSpawner::SpawnAt)
      .action("Remove", &DemoSpawner::Remove);
}

void DemoSpawner::start() {
  if (spawnOnStart) Spawn(count);
}

void DemoSpawner::Spawn(int how_many) {
  Random& random = game_object().engine().random();
  for (int i = 0; i < how_many; ++i) {
    // The length is read afresh each round because create extends the list. Counting from 1 keeps
    // the first object one spacing away from the spawner: with the default spacing, three objects
    // get x offsets 2, 4 and 6 before the nudge, and a second call goes on at 8.
    const float step = static_cast<float>(spawned.size() + 1);
    // Two statements: the order of the draws must not depend on the compiler.
    const float nudge_x = random.range(-jitter, jitter);
    const float nudge_z = random.range(-jitter, jitter);
    // The nudge has no y part, so jitter never changes the height.
    const Vec3 nudge(nudge_x, 0, nudge_z);
    create(prefix + " " + std::to_string(spawned.size() + 1),
           transform().position() + spacing * step + nudge);
  }
}

void DemoSpawner::SpawnAt(const std::string& name, const Vec3& position) {
  create(name, position);
}

void DemoSpawner::Remove(int index) {
  // The pointer is taken before its entry goes. An entry whose object is null is still dropped
  // from the list, with nothing left to destroy.
  GameObject* object = spawned[index].get();
  spawned.remove_at(index);
  if (!object) return;
  log::info("{} DemoSpawner removes '{}'", demo_moment(), object->path());
  game_object().engine().destroy(object);
}

GameObject& DemoSpawner::create(const std::string& name, const Vec3& position) {
  Transform* parent = container.get() ? &container->transform() : &transform();
  GameObject* object = game_object().engine().create_object(name, parent);
  object->transform().set_position(position);
  spawned.push_back(object);
  ++DemoStats::created;
  DemoStats::lastEvent = "created " + object->path();
  log::info("{} DemoSpawner created '{}' at {}", demo_moment(), object->path(),
            demo_position(position));
  return *object;
}

}  // namespace gallows
