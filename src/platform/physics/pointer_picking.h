#pragma once

#include "platform/core/math.h"
#include "platform/physics/physics_world.h"

namespace gallows {

class Engine;
class GameObject;

// For the UI event system: a touch or click that lands on no UI element goes to the object
// whose collider it touches. The nearest collider along the ray wins, 3D or 2D (2D
// colliders are met where the ray crosses their object's z); objects on the "Ignore
// Raycast" layer and colliders that do not take part are passed over. Both worlds are
// synced first, so transforms moved this frame count. Returns nullptr when nothing is hit.
// Turning a screen point into a ray is the camera's job.
GameObject* pick_pointer_target(Engine& engine, const Vec3& ray_origin, const Vec3& ray_direction,
                                float max_distance = PhysicsWorld::kUnlimited);

// The same for a point of the 2D world (an orthographic view): among the colliders there,
// the one whose object is nearest to a camera looking along +Z (the smallest z) wins.
GameObject* pick_pointer_target_2d(Engine& engine, const Vec2& world_point);

// Picks as above and calls on_pointer_down on every component of the object hit that
// overrides it, disabled ones included. Returns whether a collider was hit.
bool deliver_pointer_down(Engine& engine, const Vec3& ray_origin, const Vec3& ray_direction,
                          float max_distance = PhysicsWorld::kUnlimited);
bool deliver_pointer_down_2d(Engine& engine, const Vec2& world_point);

}  // namespace gallows
