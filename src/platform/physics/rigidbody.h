#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/physics_types.h"

namespace gallows {

class PhysicsWorld;
namespace physics_detail {
struct BodyBinding;
}

// A simulated body made of the non-trigger colliders on its own object. Dynamic bodies
// are moved by the world, which writes their pose back to the transform after each step;
// kinematic ones follow their transform and push dynamic bodies out of the way. The
// field values are read again at every physics step.
class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  void on_enable() override;
  void on_disable() override;

  // World-space velocity in units per second, and angular velocity in radians per second.
  Vec3 velocity() const;
  void set_velocity(const Vec3& velocity);
  Vec3 angular_velocity() const;
  void set_angular_velocity(const Vec3& radians_per_second);

  // Forces in world space and in the body's own frame; they act during the next step
  // (impulses and velocity changes at once).
  void add_force(const Vec3& force);
  void add_force(const Vec3& force, ForceMode mode);
  void add_relative_force(const Vec3& force);
  void add_relative_force(const Vec3& force, ForceMode mode);
  void add_torque(const Vec3& torque);
  void add_torque(const Vec3& torque, ForceMode mode);
  void add_relative_torque(const Vec3& torque);
  void add_relative_torque(const Vec3& torque, ForceMode mode);

  // In the world now: enabled, on an active object, and not being destroyed.
  bool taking_part() const;

  float mass = 1;
  float drag = 0;
  float angular_drag = 0.05f;
  bool use_gravity = true;
  bool is_kinematic = false;
  bool freeze_rotation = false;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  physics_detail::BodyBinding* binding_ = nullptr;
  // Kept while the body is out of the world, handed to it when it joins.
  Vec3 velocity_{0, 0, 0};
  Vec3 angular_velocity_{0, 0, 0};
};

}  // namespace gallows
