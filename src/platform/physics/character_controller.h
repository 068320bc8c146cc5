#pragma once

#include "platform/physics/collider.h"

namespace gallows {

// Which sides of the capsule touched something during the last move.
enum CollisionFlags : int {
  kCollidedNone = 0,
  kCollidedSides = 1,
  kCollidedAbove = 2,
  kCollidedBelow = 4,
};

// The character mover: an upright kinematic capsule moved by displacements. A move slides
// along walls, climbs ledges up to `step_offset`, keeps to the ground when walking down
// slopes and steps, and never climbs slopes steeper than `slope_limit`. It counts as a
// moving body for collision pairs and is seen by triggers like any collider. It pushes
// dynamic bodies aside; whatever moved into it pushes it out at its next move.
class CharacterController : public Collider {
 public:
  ShapeSpec shape_spec() const override {
    return {ShapeSpec::Kind::kCapsule, {radius_, height_, 1}};
  }
  bool is_character_mover() const override { return true; }

  // Moves by `motion` (world space, units) against the colliders in the way; returns the
  // CollisionFlags of the move. A mover that is not taking part does not move.
  int move(const Vec3& motion);
  // Moves by `speed` (units per second, horizontal) for this frame, with gravity.
  bool simple_move(const Vec3& speed);

  bool is_grounded() const { return (flags_ & kCollidedBelow) != 0; }
  int collision_flags() const { return flags_; }
  // Displacement of the last move divided by the frame time.
  Vec3 velocity() const { return velocity_; }

  float radius() const { return radius_; }
  void set_radius(float radius) {
    radius_ = radius;
    shape_changed();
  }
  float height() const { return height_; }
  void set_height(float height) {
    height_ = height;
    shape_changed();
  }

  float slope_limit = 45.0f;  // degrees
  float step_offset = 0.3f;
  float skin_width = 0.01f;

 private:
  friend class PhysicsWorld;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int flags_ = kCollidedNone;
  Vec3 velocity_{0, 0, 0};
  float fall_speed_ = 0;  // simple_move's own vertical speed
};

}  // namespace gallows
