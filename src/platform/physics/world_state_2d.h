#pragma once

// What the 2D world keeps per collider and per body, and the Box2D world it steps.
// Internal to the physics module.
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/pair_rules.h"
#include "platform/physics/rigidbody_2d.h"

namespace gallows {
class GameObject;
}

namespace gallows::physics_detail {

struct Body2DBinding;

struct Collider2DBinding {
  Collider2D* collider = nullptr;
  GameObject* object = nullptr;
  uint64_t serial = 0;
  size_t slot = 0;  // index in WorldState2D::colliders
  Shape2DSpec spec;
  Vec2 offset{0, 0};
  Vec2 scale{1, 1};
  uint32_t revision = 0;  // the collider's shape revision the fixture was built from
  bool trigger = false;
  bool kinematic = false;  // moved by its transform after its first step
  GameObject* root = nullptr;
  uint64_t seen_pose = 0;
  bool stepped = false;
  b2Body* own_body = nullptr;  // standalone: a static body of its own
  b2Fixture* fixture = nullptr;
  Body2DBinding* body = nullptr;
  bool needs_standalone = false;

  Participant participant() const;
};

struct Body2DSettings {
  RigidbodyType2D type = RigidbodyType2D::kDynamic;
  float mass = 1;
  float gravity_scale = 1;
  float drag = 0;
  float angular_drag = 0;
  bool freeze_rotation = false;
  bool operator==(const Body2DSettings&) const = default;
};

struct Body2DBinding {
  Rigidbody2D* body = nullptr;
  GameObject* object = nullptr;
  size_t slot = 0;
  b2Body* b2 = nullptr;
  std::vector<Collider2DBinding*> children;
  Body2DSettings settings;
  uint64_t seen_pose = 0;
  b2Vec2 written_position{0, 0};
  float written_angle = 0;
};

class ContactFilter2D : public b2ContactFilter {
 public:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
};

// The fixtures whose boxes meet a collider's box, gathered per collider after a step.
struct Candidates : b2QueryCallback {
  std::vector<b2Fixture*> found;
  bool ReportFixture(b2Fixture* fixture) override {
    found.push_back(fixture);
    return true;
  }
};

struct WorldState2D {
  WorldState2D();
  b2World world{b2Vec2(0, -9.81f)};
  ContactFilter2D filter;
  std::vector<std::unique_ptr<Collider2DBinding>> colliders;
  std::vector<std::unique_ptr<Body2DBinding>> bodies;
  ContactTracker<Collider2D> triggers;
  ContactTracker<Collider2D> collisions;
  // Kept from step to step for their storage.
  Candidates candidates;
  std::vector<ContactPair<Collider2D>> trigger_pairs;
  std::vector<ContactPair<Collider2D>> collision_pairs;
  uint64_t next_serial = 1;
  bool roots_stale = false;
};

inline Collider2DBinding* binding_of(b2Fixture* fixture) {
  return reinterpret_cast<Collider2DBinding*>(fixture->GetUserData().pointer);
}

// The object's pose in the plane: position (x, y) and the turn about Z, in radians.
b2Transform plane_pose(const GameObject& object);
GameObject* root_2d_of(GameObject& object);

}  // namespace gallows::physics_detail
