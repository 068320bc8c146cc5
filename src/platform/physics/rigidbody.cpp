/*
 * Carries a rigid body component's velocities, forces and torques over to the Bullet body that
 * simulates it. Enabling and disabling join and leave the world, and the binding leads from the
 * component to its Bullet body. Setters store the value and also pass it to a dynamic body, while
 * getters prefer the live body and fall back on the stored value. Forces and torques are not
 * stored, so they need a dynamic body at the time of the call. Nothing here assigns world_ or
 * binding_; PhysicsWorld has friend access to them.
 */
#include "platform/physics/rigidbody.h"

#include "platform/core/engine.h"
#include "platform/data/type_builder.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/world_state.h"

namespace gallows {

using physics_detail::to_bt;
using physics_detail::to_glm;

namespace {

// The simulated body behind a component, when it is dynamic and in the world.
btRigidBody* dynamic_body(physics_detail::BodyBinding* binding) {
  // The kinematic test reads the binding's settings, not the component's is_kinematic field.
  if (!binding || !binding->rigid || binding->settings.kinematic) return nullptr;
  return binding->rigid.get();
}

}  // namespace

Rigidbody::~Rigidbody() {
  // Only reached with a binding when the engine tears down without hooks.
  if (world_) world_->forget(*this);
}

void Rigidbody::on_enable() {
  if (PhysicsWorld* world = PhysicsWorld::of(game_object().engine())) world->join(*this);
}

void Rigidbody::on_disable() {
  if (world_) world_->leave(*this);
}

bool Rigidbody::taking_part() const {
  // A binding alone is not enough: the component must also be active and not on its way out.
  return binding_ != nullptr && is_active_and_enabled() && !being_destroyed();
}

Vec3 Rigidbody::velocity() const {
  if (btRigidBody* body = dynamic_body(binding_)) return to_glm(body->getLinearVelocity());
  return velocity_;
}

void Rigidbody::set_velocity(const Vec3& velocity) {
  // Stored even when a live body exists, so the value is there for the getter once the body is
  // kinematic or out of the world.
  velocity_ = velocity;
  if (btRigidBody* body = dynamic_body(binding_)) {
    body->setLinearVelocity(to_bt(velocity));
    // Bullet does not simulate a sleeping body, and setting its velocity does not wake it.
    body->activate(true);
  }
}

Vec3 Rigidbody::angular_velocity() const {
  if (btRigidBody* body = dynamic_body(binding_)) return to_glm(body->getAngularVelocity());
  return angular_velocity_;
}

void Rigidbody::set_angular_velocity(const Vec3& radians_per_second) {
  angular_velocity_ = radians_per_second;
  if (btRigidBody* body = dynamic_body(binding_)) {
    // The angular factor removes spin about locked axes, which Bullet's setter does not do itself.
    // The stored value stays unmasked.
    body->setAngularVelocity(to_bt(radians_per_second) * body->getAngularFactor());
    body->activate(true);
  }
}

void Rigidbody::add_force(const Vec3& force) {
  add_force(force, ForceMode::kForce);
}

void Rigidbody::add_force(const Vec3& force, ForceMode mode) {
  btRigidBody* body = dynamic_body(binding_);
  // A push on a kinematic body or one out of the world is dropped, not saved for later.
  if (!body) return;
  const btVector3 f = to_bt(force);
  const btScalar mass = binding_->settings.mass;
  switch (mode) {
    case ForceMode::kForce:
      body->applyCentralForce(f);
      break;
    case ForceMode::kAcceleration:
      // Bullet divides by the mass, so multiplying first cancels it: an acceleration of 10 on a
      // mass of 2 becomes a force of 20, which again gives 10.
      body->applyCentralForce(f * mass);
      break;
    case ForceMode::kImpulse:
      body->applyCentralImpulse(f);
      break;
    case ForceMode::kVelocityChange:
      // The same cancelling for a sudden change: 2 units per second on a mass of 3 is an impulse
      // of 6, and 6 / 3 adds 2 to the velocity.
      body->applyCentralImpulse(f * mass);
      break;
  }
  body->activate(true);
}

void Rigidbody::add_relative_force(const Vec3& force) {
  add_relative_force(force, ForceMode::kForce);
}

void Rigidbody::add_relative_force(const Vec3& force, ForceMode mode) {
  // Only the rotation is applied, so the object's scale does not change the strength of the push.
  add_force(transform().rotation() * force, mode);
}

void Rigidbody::add_torque(const Vec3& torque) {
  add_torque(torque, ForceMode::kForce);
}

void Rigidbody::add_torque(const Vec3& torque, ForceMode mode) {
  btRigidBody* body = dynamic_body(binding_);
  // The early return matters for kVelocityChange, which sets the angular velocity directly and so
  // would bypass the angular factor.
  if (!body || binding_->settings.freeze_rotation) return;
  const btVector3 t = to_bt(torque);
  // Acceleration and velocity change ignore the body's inertia: scale by it here.
  const btMatrix3x3& inverse_inertia = body->getInvInertiaTensorWorld();
  auto through_inertia = [&](const btVector3& v) {
    // Inverting the inverse gives the inertia itself: with 0.5 on the diagonal, v becomes 2v, and
    // Bullet's own factor of 0.5 brings it back to v. A determinant of 0 means there is no
    // inverse, so v is passed on unscaled.
    const btScalar det = inverse_inertia.determinant();
    return det != 0 ? inverse_inertia.inverse() * v : v;
  };
  switch (mode) {
    case ForceMode::kForce:
      body->applyTorque(t);
      break;
    case ForceMode::kAcceleration:
      body->applyTorque(through_inertia(t));
      break;
    case ForceMode::kImpulse:
      body->applyTorqueImpulse(t);
      break;
    case ForceMode::kVelocityChange:
      body->setAngularVelocity(body->getAngularVelocity() + t);
      break;
  }
  body->activate(true);
}

void Rigidbody::add_relative_torque(const Vec3& torque) {
  add_relative_torque(torque, ForceMode::kForce);
}

void Rigidbody::add_relative_torque(const Vec3& torque, ForceMode mode) {
  add_torque(transform().rotation() * torque, mode);
}

GALLOWS_REGISTER(Rigidbody) {
  using Push = void (Rigidbody::*)(const Vec3&);
  // The actions bind the one-argument overloads, which use kForce. The casts to Push are needed
  // because the name of an overloaded method is ambiguous on its own.
  type.field("mass", &Rigidbody::mass)
      .field("drag", &Rigidbody::drag)
      .field("angularDrag", &Rigidbody::angular_drag)
      .field("useGravity", &Rigidbody::use_gravity)
      .field("isKinematic", &Rigidbody::is_kinematic)
      .field("freezeRotation", &Rigidbody::freeze_rotation)
      .property("velocity", &Rigidbody::velocity, &Rigidbody::set_velocity)
      .property("angularVelocity", &Rigidbody::angular_velocity, &Rigidbody::set_angular_velocity)
      .action("AddForce", static_cast<Push>(&Rigidbody::add_force))
      .action("AddRelativeForce", static_cast<Push>(&Rigidbody::add_relative_force))
      .action("AddTorque", static_cast<Push>(&Rigidbody::add_torque))
      .action("AddRelativeTorque", static_cast<Push>(&Rigidbody::add_relative_torque));
}

}  // namespace gallows
