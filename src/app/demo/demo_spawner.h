#pragma once

#include <string>

#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace gallows {

// Creates named objects in a row, each nudged by the engine's seeded generator, so a run
// with the same seed lays them out the same way.
class DemoSpawner : public Component {
 public:
  int count = 3;
  std::string prefix = "Crate";
  Vec3 spacing{2, 0, 0};
  float jitter = 0.5f;
  bool spawnOnStart = true;
  Ref<GameObject> container;  // parent of the new objects; unset: the spawner's own object
  List<Ref<GameObject>> spawned;

  void start() override;

  void Spawn(int how_many);
  void SpawnAt(const std::string& name, const Vec3& position);
  // Destroys the spawned object at `index`; an index outside the list is a game error.
  void Remove(int index);
  int spawned_count() const { return spawned.size(); }

 private:
  GameObject& create(const std::string& name, const Vec3& position);
};

}  // namespace gallows
