#include "platform/packages/character/guard_sight.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace gallows::guards {
namespace {

// A ray that stops this close to the target point has reached the target's surface.
constexpr float kSurfaceSlack = 0.05f;

bool belongs_to(const GameObject& object, const GameObject& target) {
  return &object == &target || object.transform().is_child_of(target.transform());
}

}  // namespace

bool in_view_cone(const SightQuery& q) {
  const Vec3 to = q.target_point - q.eye;
  const float distance = glm::length(to);
  if (distance > q.range) return false;
  Vec3 flat{to.x, 0, to.z};
  Vec3 forward{q.forward.x, 0, q.forward.z};
  const float flat_length = glm::length(flat);
  if (flat_length < 1e-4f) return true;  // right over the eyes: close enough to feel
  if (glm::length(forward) < 1e-5f) return false;
  const float cosine = glm::dot(flat / flat_length, glm::normalize(forward));
  const float half = q.angle * 0.5f * 3.14159265f / 180.0f;
  // A hair of slack so a target exactly on the cone's edge counts as inside.
  return cosine >= std::cos(half) - 1e-6f;
}

bool sees(PhysicsWorld& world, const SightQuery& q, std::vector<RaycastHit>& hits) {
  if (!q.target || !in_view_cone(q)) return false;
  const Vec3 to = q.target_point - q.eye;
  const float distance = glm::length(to);
  if (distance < 1e-4f) return true;
  world.raycast_all(q.eye, to, distance, q.blocking_layers, QueryTriggers::kIgnore, hits);
  for (const RaycastHit& hit : hits) {
    if (hit.distance >= distance - kSurfaceSlack) continue;
    if (!belongs_to(hit.collider->game_object(), *q.target)) return false;
  }
  return true;
}

}  // namespace gallows::guards
