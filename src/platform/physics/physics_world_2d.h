#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/subsystem.h"
#include "platform/physics/physics_types.h"

namespace gallows {

class Collider2D;
class Engine;
class Rigidbody2D;
namespace physics_detail {
struct Body2DBinding;
struct Collider2DBinding;
struct WorldState2D;
}  // namespace physics_detail

struct RayIntersection2D {
  Collider2D* collider = nullptr;
  float distance = 0;  // along the ray
};

// The 2D world (Box2D) of the puzzles, one per engine, in the XY plane. It steps after the
// 3D world in each physics step and then delivers the 2D trigger and contact events of
// that step (docs/physics.md gives their order). Queries see the world as of the last
// step, plus colliders joined since; sync_transforms() brings in moved transforms.
class PhysicsWorld2D : public Subsystem {
 public:
  PhysicsWorld2D();
  ~PhysicsWorld2D() override;

  static PhysicsWorld2D* of(Engine& engine);

  void fixed_step(float dt) override;
  void sync_transforms();

  // Colliders containing the world point, each once, in the order they joined the world.
  std::vector<Collider2D*> overlap_point(const Vec2& point, uint32_t layer_mask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::kCollide);
  // The nearest collider that a 3D ray meets where it crosses its object's depth (z).
  std::optional<RayIntersection2D> ray_intersection(const Vec3& origin, const Vec3& direction,
                                                    float max_distance,
                                                    uint32_t layer_mask = kAllLayers);

  Vec2 gravity() const;
  void set_gravity(const Vec2& gravity);

  // --- for the physics components --------------------------------------------------
  void join(Collider2D& collider);
  void leave(Collider2D& collider);
  void forget(Collider2D& collider);
  void join(Rigidbody2D& body);
  void leave(Rigidbody2D& body);
  void forget(Rigidbody2D& body);

 private:
  void attach_fixture(physics_detail::Collider2DBinding& binding);
  void detach_fixture(physics_detail::Collider2DBinding& binding);
  void apply_settings(physics_detail::Body2DBinding& body);

  std::unique_ptr<physics_detail::WorldState2D> state_;
};

}  // namespace gallows
