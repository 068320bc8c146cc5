#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/physics_types.h"

namespace gallows {

class PhysicsWorld2D;
namespace physics_detail {
struct Body2DBinding;
}

enum class RigidbodyType2D { kDynamic, kKinematic, kStatic };

template <class E>
struct EnumNames;
template <>
struct EnumNames<RigidbodyType2D> {
  static inline const std::vector<std::string> names{"Dynamic", "Kinematic", "Static"};
};

// A body of the 2D world made of the 2D colliders on its own object. Dynamic bodies fall
// and are pushed; kinematic ones move by their velocity (or their transform) and push;
// static ones stay. The world writes moving bodies' poses back to their transforms after
// each step. Field values are read again at every physics step.
class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;

  void on_enable() override;
  void on_disable() override;

  Vec2 velocity() const;
  void set_velocity(const Vec2& velocity);
  // Degrees per second, counter-clockwise.
  float angular_velocity() const;
  void set_angular_velocity(float degrees_per_second);

  // Forces act during the next step; impulses and velocity changes at once.
  void add_force(const Vec2& force);
  void add_force(const Vec2& force, ForceMode mode);
  void add_torque(float torque);
  void add_torque(float torque, ForceMode mode);

  bool taking_part() const;

  RigidbodyType2D body_type = RigidbodyType2D::kDynamic;
  float mass = 1;
  float gravity_scale = 1;
  float drag = 0;
  float angular_drag = 0.05f;
  bool freeze_rotation = false;

 private:
  friend class PhysicsWorld2D;
  PhysicsWorld2D* world_ = nullptr;
  physics_detail::Body2DBinding* binding_ = nullptr;
  Vec2 velocity_{0, 0};
  float angular_velocity_ = 0;
};

}  // namespace gallows
