/*
 * Finds the game object under a pointer and tells it that it was pressed. The two pick functions
 * query the physics worlds and return an object or null; the two deliver functions pass that
 * result to press, which sends the event. No state is kept between calls. A world's transforms
 * have to be synced before it is queried, or objects moved since the last step would be hit at
 * their old places.
 */
#include "platform/physics/pointer_picking.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world_2d.h"

namespace gallows {
namespace {

constexpr uint32_t kPickable = kAllLayers & ~layer_bit(kIgnoreRaycastLayer);

// Returns true once there is a target, whether or not a component reacts to the event.
bool press(Engine& engine, GameObject* target) {
  if (!target) return false;
  engine.deliver_event(*target, kHookPointerDown, "on_pointer_down",
                       [](Component& c) { c.on_pointer_down(); });
  return true;
}

}  // namespace

GameObject* pick_pointer_target(Engine& engine, const Vec3& ray_origin, const Vec3& ray_direction,
                                float max_distance) {
  std::optional<RaycastHit> hit_3d;
  if (PhysicsWorld* world = PhysicsWorld::of(engine)) {
    world->sync_transforms();
    hit_3d = world->raycast(ray_origin, ray_direction, max_distance, kPickable);
  }
  std::optional<RayIntersection2D> hit_2d;
  if (PhysicsWorld2D* world = PhysicsWorld2D::of(engine)) {
    world->sync_transforms();
    hit_2d = world->ray_intersection(ray_origin, ray_direction, max_distance, kPickable);
  }
  // The strict comparison gives a tie to the 3D hit: with both at distance 4 the 3D object is
  // returned, with the 2D one at 3.9 the 2D object is.
  if (hit_2d && (!hit_3d || hit_2d->distance < hit_3d->distance))
    return &hit_2d->collider->game_object();
  if (hit_3d) return &hit_3d->collider->game_object();
  return nullptr;
}

GameObject* pick_pointer_target_2d(Engine& engine, const Vec2& world_point) {
  PhysicsWorld2D* world = PhysicsWorld2D::of(engine);
  if (!world) return nullptr;
  world->sync_transforms();
  const std::vector<Collider2D*> under = world->overlap_point(world_point, kPickable);
  // min_element on an empty range returns end(), which must not be dereferenced below.
  if (under.empty()) return nullptr;
  // Stable: among equal depths the first joined wins.
  auto nearer = [](const Collider2D* a, const Collider2D* b) {
    return a->transform().position().z < b->transform().position().z;
  };
  return &(*std::min_element(under.begin(), under.end(), nearer))->game_object();
}

bool deliver_pointer_down(Engine& engine, const Vec3& ray_origin, const Vec3& ray_direction,
                          float max_distance) {
  return press(engine, pick_pointer_target(engine, ray_origin, ray_direction, max_distance));
}

bool deliver_pointer_down_2d(Engine& engine, const Vec2& world_point) {
  return press(engine, pick_pointer_target_2d(engine, world_point));
}

}  // namespace gallows
