#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace gallows {
class GameObject;
class PhysicsWorld;
struct RaycastHit;
}  // namespace gallows

namespace gallows::guards {

// One look of a watcher at its target: from the eyes, along a horizontal forward
// direction, over a cone of `angle` degrees and `range` units.
struct SightQuery {
  Vec3 eye{0, 0, 0};
  Vec3 forward{0, 0, 1};
  Vec3 target_point{0, 0, 0};  // the part of the target looked at (its chest)
  const GameObject* target = nullptr;
  float angle = 100;
  float range = 12;
  uint32_t blocking_layers = 0xffffffffu;  // what hides the target: the level's geometry
};

// Whether the target point lies within the cone (the edge counts).
bool in_view_cone(const SightQuery& query);
// ...and a ray from the eyes reaches it with no solid collider of the blocking layers in
// between (the target's own colliders do not hide it; trigger volumes never hide anything).
// `hits` is a buffer the caller keeps, so a look allocates nothing.
bool sees(PhysicsWorld& world, const SightQuery& query, std::vector<RaycastHit>& hits);

}  // namespace gallows::guards
