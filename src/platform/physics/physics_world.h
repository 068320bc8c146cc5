#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/subsystem.h"
#include "platform/physics/physics_types.h"

namespace gallows {

class CharacterController;
class Collider;
class Engine;
class GameObject;
class Rigidbody;
namespace physics_detail {
struct BodyBinding;
struct WorldState;
}  // namespace physics_detail

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0;
};

// The 3D physics world (Bullet), one per engine. Each physics step it takes the
// colliders' and bodies' poses from their transforms (skipping objects that did not
// move), steps the simulation, writes the dynamic bodies' poses back, and then delivers
// the trigger and collision events of that step (docs/physics.md gives their order).
//
// Queries see the world as of the last step, plus the colliders that joined since;
// sync_transforms() makes them see transforms moved since, too. Results name colliders
// that are valid for the current frame; keep Refs, not pointers, across frames.
class PhysicsWorld : public Subsystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The world of an engine (every engine has one).
  static PhysicsWorld* of(Engine& engine);

  void fixed_step(float dt) override;
  void sync_transforms();

  // Every hit along the segment from `origin` in `direction` (normalised here), in the
  // order the physics library reports them; two shapes of one object give two hits.
  std::vector<RaycastHit> raycast_all(const Vec3& origin, const Vec3& direction,
                                      float max_distance = kUnlimited,
                                      uint32_t layer_mask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::kCollide);
  // The closest hit, if any.
  std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                    float max_distance = kUnlimited,
                                    uint32_t layer_mask = kAllLayers,
                                    QueryTriggers triggers = QueryTriggers::kCollide);
  // Colliders touching or inside the sphere, each once, in the order they joined the world.
  std::vector<Collider*> overlap_sphere(const Vec3& center, float radius,
                                        uint32_t layer_mask = kAllLayers,
                                        QueryTriggers triggers = QueryTriggers::kCollide);

  Vec3 gravity() const;
  void set_gravity(const Vec3& gravity);

  // Queries made every frame, which allocate nothing once `hits` has its capacity
  // (physics_sweeps.cpp). A sphere of `radius` swept from `origin` along `direction`: the
  // first solid it would touch, with `distance` how far the centre got. Colliders on
  // objects under `ignore_root` (the caster's own) are passed through.
  bool sphere_cast(const Vec3& origin, float radius, const Vec3& direction, float max_distance,
                   uint32_t layer_mask, RaycastHit& hit, const GameObject* ignore_root = nullptr);
  // Every hit along the ray into `hits` (cleared first), as raycast_all reports them.
  void raycast_all(const Vec3& origin, const Vec3& direction, float max_distance,
                   uint32_t layer_mask, QueryTriggers triggers, std::vector<RaycastHit>& hits);

  // Longest segment a query looks along when no distance is given.
  static constexpr float kUnlimited = 100000.0f;

  // --- for the physics components --------------------------------------------------
  void join(Collider& collider);
  void leave(Collider& collider);
  // From a destructor that ran without on_disable (engine teardown): lets go of the
  // collider without reading its object, which may be half torn down.
  void forget(Collider& collider);
  void join(Rigidbody& body);
  void leave(Rigidbody& body);
  void forget(Rigidbody& body);
  // The character mover's displacement; returns the CharacterController's collision flags.
  int move_character(CharacterController& mover, const Vec3& motion);

 private:
  void rebuild(physics_detail::BodyBinding& body);
  void retire_rigid(physics_detail::BodyBinding& body);

  std::unique_ptr<physics_detail::WorldState> state_;
};

}  // namespace gallows
