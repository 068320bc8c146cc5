/*
 * Picks the camera's lock target by polling: update() runs a clock, and each physics step queries
 * a sphere, takes the nearest collider and, if the clock allows, hands it to set_currentEnemy().
 * Target changes go through that method, which keeps the camera and the lock-on events in step
 * with them. An empty sphere or a guard without health releases the target without waiting for the
 * clock.
 */
#include "stealth/auto_lock_on_closest_enemy.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/data/type_builder.h"
#include "platform/packages/character/guard_ai.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

GALLOWS_REGISTER(AutoLockOnClosestEnemy) {
  type.field("EnemyLayers", &AutoLockOnClosestEnemy::EnemyLayers)
      .field("AutoLockRadius", &AutoLockOnClosestEnemy::AutoLockRadius)
      .field("TimeBetweenTargetChange", &AutoLockOnClosestEnemy::TimeBetweenTargetChange)
      .field("_currentChangeTime", &AutoLockOnClosestEnemy::_currentChangeTime)
      .field("DebugShowRadius", &AutoLockOnClosestEnemy::DebugShowRadius)
      .field("vCamera", &AutoLockOnClosestEnemy::vCamera)
      .field("vLock", &AutoLockOnClosestEnemy::vLock)
      .read_only("currentEnemy", &AutoLockOnClosestEnemy::current_enemy_ref);
}

void AutoLockOnClosestEnemy::awake() {
  vCamera = gallows::ThirdPersonCamera::instance;
  vLock = get_component<gallows::LockOn>();
  found_.reserve(16);
}

void AutoLockOnClosestEnemy::update() {
  _currentChangeTime += gallows::game_time().delta_time;
}

void AutoLockOnClosestEnemy::fixed_update() {
  const gallows::Vec3 feet = transform().position();
  const gallows::Vec3 centre = feet + gallows::Vec3(0, 1, 0);
  gallows::PhysicsWorld& world = *gallows::PhysicsWorld::of(game_object().engine());
  // The default EnemyLayers of -1 becomes a mask with all 32 bits set.
  found_ = world.overlap_sphere(centre, AutoLockRadius, static_cast<uint32_t>(EnemyLayers));
  if (found_.empty()) {
    if (_currentEnemy) set_currentEnemy(nullptr);
    return;
  }
  // Nearest to the feet, not to the raised centre; equal distances keep the query's order.
  const auto squared = [&](const gallows::Collider* c) {
    const gallows::Vec3 d = c->transform().position() - feet;
    return glm::dot(d, d);
  };
  // The list is not empty here, so the result of min_element can be dereferenced. Squared
  // distances sort like the distances themselves and save the square root.
  const gallows::Collider* nearest = *std::min_element(
      found_.begin(), found_.end(), [&](const gallows::Collider* a, const gallows::Collider* b) {
        return squared(a) < squared(b);
      });
  gallows::Transform* candidate = &nearest->transform();
  // The clock starts at 0, so the first lock has to wait as well. With an interval of 1 second,
  // after a lock at 3.0 an enemy that comes nearer at 3.4 is not taken before 4.0.
  if (candidate != _currentEnemy.get() && _currentChangeTime >= TimeBetweenTargetChange) {
    _currentChangeTime = 0;
    set_currentEnemy(candidate);
  }
  gallows::Transform* locked = _currentEnemy.get();
  // There is no target yet while the clock holds back the first lock.
  if (!locked) return;
  const auto* guard = locked->game_object().get_component<gallows::GuardAI>();
  if (guard && guard->currentHealth <= 0) set_currentEnemy(nullptr);
}

void AutoLockOnClosestEnemy::set_currentEnemy(gallows::Transform* enemy) {
  gallows::LockOn* lock = vLock.get();
  // The release is announced while the old target is still known, and the new lock only after the
  // camera has it. The lock-on component may be missing, but the camera is used without a check
  // and must exist.
  if (gallows::Transform* old = _currentEnemy.get(); old && lock) lock->raise_released(*old);
  _currentEnemy = enemy;
  gallows::ThirdPersonCamera& camera = *vCamera;
  if (!enemy) {
    camera.ReleaseLock();
    return;
  }
  camera.Lock(enemy, 0);
  if (lock) lock->raise_locked(*enemy);
}
