#pragma once

// What the 3D world keeps per collider and per body, and the Bullet objects it steps.
// Internal to the physics module.
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/pair_dispatch.h"
#include "platform/physics/pair_rules.h"

namespace gallows {
class GameObject;
class Rigidbody;
}  // namespace gallows

namespace gallows::physics_detail {

// Tags in btCollisionObject::getUserIndex(), saying what getUserPointer() holds.
inline constexpr int kColliderTag = 1;
inline constexpr int kBodyTag = 2;

enum class Motion : uint8_t {
  kStatic,     // never moved since its first step
  kKinematic,  // moved by its transform
  kMover,      // the character mover's capsule
};

struct BodyBinding;

struct ColliderBinding {
  Collider* collider = nullptr;
  GameObject* object = nullptr;
  uint64_t serial = 0;
  size_t slot = 0;  // index in WorldState::colliders
  ShapeSpec spec;
  Vec3 center{0, 0, 0};
  Vec3 scale{1, 1, 1};
  uint32_t revision = 0;  // the collider's shape revision the shape was built from
  bool trigger = false;
  Motion motion = Motion::kStatic;
  GameObject* root = nullptr;
  uint64_t seen_pose = 0;
  // The narrow phase this collider was last placed, added or reshaped for (see
  // PairDispatcher): pairs of colliders placed before the coming one are left as they are.
  uint64_t changed_step = 0;
  bool stepped = false;  // has been through a step; moves after that make it kinematic
  std::unique_ptr<btCollisionShape> shape;
  // Standalone: its own collision object. Body child: the body's shape, or one part of it.
  std::unique_ptr<btCollisionObject> object_in_world;
  BodyBinding* body = nullptr;
  int child_index = -1;
  bool needs_standalone = false;  // its body went away without a chance to hand it over

  Participant participant() const {
    return {object, root, trigger, motion != Motion::kStatic || body != nullptr};
  }
};

struct BodySettings {
  float mass = 1;
  float drag = 0;
  float angular_drag = 0;
  bool use_gravity = true;
  bool kinematic = false;
  bool freeze_rotation = false;
  float step = 0;
  bool operator==(const BodySettings&) const = default;
};

struct BodyBinding {
  Rigidbody* body = nullptr;
  GameObject* object = nullptr;
  size_t slot = 0;  // index in WorldState::bodies
  std::vector<ColliderBinding*> children;
  std::unique_ptr<btCompoundShape> compound;  // none for a body of one centred shape
  std::unique_ptr<btRigidBody> rigid;
  btTransform principal = btTransform::getIdentity();  // body frame in the object's frame
  BodySettings settings;
  uint64_t seen_pose = 0;
  btTransform written = btTransform::getIdentity();  // pose last written to the transform
  bool dirty = false;  // children or settings changed: rebuild before the next step
  // Forces given since the last step, carried over when the body is rebuilt.
  btVector3 pending_force{0, 0, 0};
  btVector3 pending_torque{0, 0, 0};

  Participant participant() const { return {object, object, false, true}; }
};

class PairFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

// Bullet's world, which by default measures the bounds of every collision object again at
// each step. A standalone collider's bounds are set where it is placed (add_standalone,
// sync_transforms, the mover), so a step measures only the bodies, which the simulation
// moves itself: a level of thousands of still props pays nothing for them.
class SteppedWorld : public btDiscreteDynamicsWorld {
 public:
  SteppedWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
               btConstraintSolver* solver, btCollisionConfiguration* configuration,
               const std::vector<std::unique_ptr<BodyBinding>>& bodies)
      : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), bodies_(bodies) {}
  void updateAabbs() override;

 private:
  const std::vector<std::unique_ptr<BodyBinding>>& bodies_;
};

struct WorldState {
  WorldState();
  btDefaultCollisionConfiguration configuration;
  PairDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  std::vector<std::unique_ptr<ColliderBinding>> colliders;
  std::vector<std::unique_ptr<BodyBinding>> bodies;
  SteppedWorld world{&dispatcher, &broadphase, &solver, &configuration, bodies};
  PairFilter filter;
  ContactTracker<Collider> triggers;
  ContactTracker<Collider> collisions;
  // The pairs touching after a step, kept from step to step for their storage.
  std::vector<ContactPair<Collider>> trigger_pairs;
  std::vector<ContactPair<Collider>> collision_pairs;
  uint64_t next_serial = 1;
  bool roots_stale = false;  // a body went away without a chance to update the roots
  float step = 0.02f;        // the length of the last step, for drag and mover velocities
};

// Records that the collider's collision object was placed, added or rebuilt: its pairs
// are measured again at the coming narrow phase.
inline void mark_placed(WorldState& s, ColliderBinding& b) {
  b.changed_step = s.dispatcher.step();
}

// Who stands behind a collision object, and which collider of it a contact point names.
Participant participant_of(const btCollisionObject* object);
ColliderBinding* collider_at(const btCollisionObject* object, int child_index);

// Shapes and poses.
std::unique_ptr<btCollisionShape> build_shape(const ShapeSpec& spec, const Vec3& scale);
float shape_volume(const ShapeSpec& spec, const Vec3& scale);
btTransform collider_pose(const ColliderBinding& binding);
btTransform object_pose(const GameObject& object);
GameObject* root_of(GameObject& object);

}  // namespace gallows::physics_detail
