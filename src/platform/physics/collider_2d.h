#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace gallows {

class PhysicsWorld2D;
class Rigidbody2D;
namespace physics_detail {
struct Collider2DBinding;
}

// The shape a 2D collider stands for, before the object's scale.
struct Shape2DSpec {
  enum class Kind : uint8_t { kCircle, kBox };
  Kind kind = Kind::kCircle;
  Vec2 dimensions{0.5f, 0};  // circle: (radius, 0); box: full size
  bool operator==(const Shape2DSpec&) const = default;
};

// A collision shape in the 2D world (the XY plane). It takes part while it is enabled on
// an active object; the world reads its fields at every physics step. Colliders on the
// same object as a Rigidbody2D move with that body; any other follows its transform (and
// counts as kinematic once the transform moves it). A trigger is a sensor: it reports
// what overlaps it and pushes nothing.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  void on_enable() override;
  void on_disable() override;

  // In the world now: enabled, on an active object, and not being destroyed.
  bool taking_part() const;
  Rigidbody2D* attached_rigidbody() const;
  // Whether a world point (x, y) lies inside the shape as the world last saw it.
  bool overlap_point(const Vec2& point) const;

  virtual Shape2DSpec shape_spec() const = 0;

  bool is_trigger() const { return trigger_; }
  void set_trigger(bool trigger);
  // The shape's centre in the object's frame.
  const Vec2& offset() const { return offset_; }
  void set_offset(const Vec2& offset);
  // Bumped by every change of the shape's values.
  uint32_t shape_revision() const { return revision_; }

 protected:
  // Setters of shape values call this; the world rebuilds the shape at its next step.
  void shape_changed() { ++revision_; }

 private:
  friend class PhysicsWorld2D;
  PhysicsWorld2D* world_ = nullptr;
  physics_detail::Collider2DBinding* binding_ = nullptr;
  bool trigger_ = false;
  Vec2 offset_{0, 0};
  uint32_t revision_ = 0;
};

class CircleCollider2D : public Collider2D {
 public:
  Shape2DSpec shape_spec() const override { return {Shape2DSpec::Kind::kCircle, {radius_, 0}}; }
  float radius() const { return radius_; }
  void set_radius(float radius) {
    radius_ = radius;
    shape_changed();
  }

 private:
  float radius_ = 0.5f;
};

class BoxCollider2D : public Collider2D {
 public:
  Shape2DSpec shape_spec() const override { return {Shape2DSpec::Kind::kBox, size_}; }
  const Vec2& size() const { return size_; }
  void set_size(const Vec2& size) {
    size_ = size;
    shape_changed();
  }

 private:
  Vec2 size_{1, 1};
};

}  // namespace gallows
