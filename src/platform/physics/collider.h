#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace gallows {

class PhysicsWorld;
class Rigidbody;
namespace physics_detail {
struct ColliderBinding;
}

// The shape a collider stands for, in its own units before the object's scale.
struct ShapeSpec {
  enum class Kind : uint8_t { kBox, kSphere, kCapsule, kTriangles };
  Kind kind = Kind::kBox;
  // Box: full size. Sphere: (radius, 0, 0). Capsule: (radius, total height, axis 0/1/2).
  Vec3 dimensions{1, 1, 1};
  // Triangles: three corners each, in the object's frame (a fixed surface: scenery only).
  std::shared_ptr<const std::vector<Vec3>> triangles;
  bool operator==(const ShapeSpec&) const = default;
};

// A 3D collision shape on an object. It takes part in the physics world while it is
// enabled on an active object; the world reads its fields at every physics step.
// Colliders on the same object as a Rigidbody move with that body; any other collider
// follows its object's transform (and counts as kinematic once the transform moves it).
class Collider : public Component {
 public:
  ~Collider() override;

  void on_enable() override;
  void on_disable() override;

  // In the world now: enabled, on an active object, and not being destroyed.
  bool taking_part() const;
  // The body this collider moves with, if any.
  Rigidbody* attached_rigidbody() const;

  virtual ShapeSpec shape_spec() const = 0;
  // The character mover's capsule counts as a moving body for collision pairs.
  virtual bool is_character_mover() const { return false; }

  bool is_trigger() const { return trigger_; }
  void set_trigger(bool trigger);
  // The shape's centre in the object's frame.
  const Vec3& center() const { return center_; }
  void set_center(const Vec3& center);
  // Bumped by every change of the shape's values.
  uint32_t shape_revision() const { return revision_; }

 protected:
  // Setters of shape values call this; the world rebuilds the shape at its next step.
  void shape_changed() { ++revision_; }

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  physics_detail::ColliderBinding* binding_ = nullptr;
  bool trigger_ = false;
  Vec3 center_{0, 0, 0};
  uint32_t revision_ = 0;
};

}  // namespace gallows
