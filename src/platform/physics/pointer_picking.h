#pragma once

#include "platform/core/math.h"
#include "platform/physics/physics_world.h"

namespace gallows {

class Engine;

// For the UI event system: a touch or click that lands on no UI element goes to the
// object whose collider it hits, through that object's on_pointer_down hook (on every
// component that has one, disabled ones included). The nearest collider along the ray
// wins, 3D or 2D (2D colliders are met where the ray crosses their object's z); objects on
// the "Ignore Raycast" layer are passed over. The worlds are synced first, so transforms
// moved this frame count. Returns whether a collider was hit.
bool deliver_pointer_down(Engine& engine, const Vec3& ray_origin, const Vec3& ray_direction,
                          float max_distance = PhysicsWorld::kUnlimited);

// The same for a point of the 2D world (an orthographic view): the collider there whose
// object is nearest to a camera looking along +Z (the smallest z) wins.
bool deliver_pointer_down_2d(Engine& engine, const Vec2& world_point);

}  // namespace gallows
