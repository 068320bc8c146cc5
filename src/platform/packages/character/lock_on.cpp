/*
 * Finds the nearest tagged enemy in a physics sphere, switches the camera lock and tells the
 * listeners. ToggleLock branches on lockedTarget: a held target is released, an empty one starts a
 * search. The raise methods keep lockedTarget in step without touching the camera, so other
 * components can report their own locks through them.
 */
#include "platform/packages/character/lock_on.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/data/type_builder.h"
#include "platform/packages/character/third_person_camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace gallows {
namespace {
constexpr const char* kEnemyTag = "Enemy";
}

Transform* LockOn::nearest_enemy() const {
  PhysicsWorld* world = PhysicsWorld::of(game_object().engine());
  if (!world) return nullptr;
  const Vec3 here = transform().position();
  Transform* nearest = nullptr;
  float best = 0;
  for (Collider* c : world->overlap_sphere(here, range, static_cast<uint32_t>(enemyLayers))) {
    GameObject& other = c->game_object();
    if (!other.compare_tag(kEnemyTag)) continue;
    // Measured to the object's origin, not its collider: with range 6, an enemy whose collider
    // reaches into the sphere can have d = 7 and still be chosen.
    const float d = glm::distance(other.transform().position(), here);
    // The first candidate always gets in; after it, the strict comparison keeps the earlier of
    // equals, so distances 5, 3, 3 pick the second.
    if (!nearest || d < best) {
      nearest = &other.transform();
      best = d;
    }
  }
  return nearest;
}

void LockOn::ToggleLock() {
  ThirdPersonCamera* camera = ThirdPersonCamera::instance.get();
  if (Transform* held = lockedTarget.get()) {
    if (camera) camera->ReleaseLock();
    raise_released(*held);
    return;
  }
  Transform* enemy = nearest_enemy();
  if (!enemy) return;
  if (camera) camera->Lock(enemy, 0);
  raise_locked(*enemy);
}

void LockOn::raise_locked(Transform& target) {
  lockedTarget = &target;
  raise(locked_listeners_, target);
}

void LockOn::raise_released(Transform& target) {
  // Only a matching target is cleared: if B was locked after A, a late release of A leaves B held,
  // though listeners still hear about A.
  if (lockedTarget.get() == &target) lockedTarget = nullptr;
  raise(released_listeners_, target);
}

void LockOn::on_locked(Component& owner, Listener listener) {
  locked_listeners_.push_back({&owner, std::move(listener)});
}

void LockOn::on_released(Component& owner, Listener listener) {
  released_listeners_.push_back({&owner, std::move(listener)});
}

void LockOn::raise(std::vector<Entry>& listeners, Transform& target) {
  std::erase_if(listeners, [](const Entry& e) { return !e.owner; });
  // A listener may add listeners; those hear the next event.
  const size_t count = listeners.size();
  for (size_t i = 0; i < count; ++i) {
    Component* owner = listeners[i].owner.get();
    // Tested again because an earlier listener in this loop may have destroyed this owner.
    if (!owner) continue;
    const Listener call = listeners[i].call;  // the list may grow under the call
    owner->game_object().engine().guarded(*owner, "lock-on event", [&] { call(target); });
  }
}

GALLOWS_REGISTER(LockOn) {
  type.field("range", &LockOn::range)
      .field("enemyLayers", &LockOn::enemyLayers)
      .field("lockedTarget", &LockOn::lockedTarget)
      .action("ToggleLock", &LockOn::ToggleLock);
}

}  // namespace gallows
