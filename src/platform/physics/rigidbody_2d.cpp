/*
 * Carries a 2D body component's velocities, forces and torques over to its Box2D body. Enabling
 * and disabling join and leave the 2D world, and the binding leads to the Box2D body. Two helpers
 * decide which calls reach it: velocities apply to dynamic and kinematic bodies, forces and
 * torques to dynamic ones alone. Velocities are also stored in the component and read back when
 * there is no moving body, whereas a force without a dynamic body is lost.
 */
#include "platform/physics/rigidbody_2d.h"

#include "platform/core/engine.h"
#include "platform/data/type_builder.h"
#include "platform/physics/physics_world_2d.h"
#include "platform/physics/world_state_2d.h"

namespace gallows {

namespace {

// Kinematic bodies count here because Box2D moves them by their velocity. The type comes from the
// binding's settings, not from the body_type field.
b2Body* moving_body(physics_detail::Body2DBinding* binding) {
  if (!binding || binding->settings.type == RigidbodyType2D::kStatic) return nullptr;
  return binding->b2;
}

// Box2D gives static and kinematic bodies no response to forces, so they are left out here.
b2Body* dynamic_body(physics_detail::Body2DBinding* binding) {
  if (!binding || binding->settings.type != RigidbodyType2D::kDynamic) return nullptr;
  return binding->b2;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
  // Only reached with a binding when the engine tears down without hooks.
  if (world_) world_->forget(*this);
}

void Rigidbody2D::on_enable() {
  // In an engine without a 2D world the component stays unbound, and its velocity setters just
  // store their values.
  if (PhysicsWorld2D* world = PhysicsWorld2D::of(game_object().engine())) world->join(*this);
}

void Rigidbody2D::on_disable() {
  if (world_) world_->leave(*this);
}

bool Rigidbody2D::taking_part() const {
  return binding_ != nullptr && is_active_and_enabled() && !being_destroyed();
}

Vec2 Rigidbody2D::velocity() const {
  if (b2Body* body = moving_body(binding_)) {
    const b2Vec2 v = body->GetLinearVelocity();
    return {v.x, v.y};
  }
  return velocity_;
}

void Rigidbody2D::set_velocity(const Vec2& velocity) {
  velocity_ = velocity;
  // No explicit wake is needed: Box2D wakes a sleeping body itself when the new velocity is not
  // zero.
  if (b2Body* body = moving_body(binding_)) body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

float Rigidbody2D::angular_velocity() const {
  // Box2D works in radians, the component in degrees: a body turning at 3.14159 radians per second
  // reads as about 180. The stored value is already in degrees and is returned as it is.
  if (b2Body* body = moving_body(binding_)) return glm::degrees(body->GetAngularVelocity());
  return angular_velocity_;
}

void Rigidbody2D::set_angular_velocity(float degrees_per_second) {
  angular_velocity_ = degrees_per_second;
  if (b2Body* body = moving_body(binding_))
    body->SetAngularVelocity(glm::radians(degrees_per_second));
}

void Rigidbody2D::add_force(const Vec2& force) {
  add_force(force, ForceMode::kForce);
}

void Rigidbody2D::add_force(const Vec2& force, ForceMode mode) {
  b2Body* body = dynamic_body(binding_);
  if (!body) return;
  const b2Vec2 f(force.x, force.y);
  // The mass is read from the Box2D body, the same one Box2D divides by, so it cancels exactly in
  // the two modes that ignore mass.
  const float mass = body->GetMass();
  switch (mode) {
    case ForceMode::kForce:
      // The true wakes the body; Box2D drops a force applied to a sleeping one.
      body->ApplyForceToCenter(f, true);
      break;
    case ForceMode::kAcceleration:
      body->ApplyForceToCenter(mass * f, true);
      break;
    case ForceMode::kImpulse:
      body->ApplyLinearImpulseToCenter(f, true);
      break;
    case ForceMode::kVelocityChange:
      // To add 3 units per second to a body of mass 2 the impulse is 6, and Box2D's 6 / 2 gives
      // the 3 back.
      body->ApplyLinearImpulseToCenter(mass * f, true);
      break;
  }
}

void Rigidbody2D::add_torque(float torque) {
  add_torque(torque, ForceMode::kForce);
}

// Works as add_force does, with the rotational inertia in place of the mass: kForce and kImpulse
// go through unscaled, so a body with more inertia turns less, and the other two are multiplied by
// it first.
void Rigidbody2D::add_torque(float torque, ForceMode mode) {
  b2Body* body = dynamic_body(binding_);
  if (!body) return;
  const float inertia = body->GetInertia();
  switch (mode) {
    case ForceMode::kForce:
      body->ApplyTorque(torque, true);
      break;
    case ForceMode::kAcceleration:
      body->ApplyTorque(torque * inertia, true);
      break;
    case ForceMode::kImpulse:
      body->ApplyAngularImpulse(torque, true);
      break;
    case ForceMode::kVelocityChange:
      body->ApplyAngularImpulse(torque * inertia, true);
      break;
  }
}

// The casts choose the overloads without a mode, so the registered actions act as kForce.
GALLOWS_REGISTER(Rigidbody2D) {
  type.field("bodyType", &Rigidbody2D::body_type)
      .field("mass", &Rigidbody2D::mass)
      .field("gravityScale", &Rigidbody2D::gravity_scale)
      .field("drag", &Rigidbody2D::drag)
      .field("angularDrag", &Rigidbody2D::angular_drag)
      .field("freezeRotation", &Rigidbody2D::freeze_rotation)
      .property("velocity", &Rigidbody2D::velocity, &Rigidbody2D::set_velocity)
      .property("angularVelocity", &Rigidbody2D::angular_velocity,
                &Rigidbody2D::set_angular_velocity)
      .action("AddForce", static_cast<void (Rigidbody2D::*)(const Vec2&)>(&Rigidbody2D::add_force))
      .action("AddTorque", static_cast<void (Rigidbody2D::*)(float)>(&Rigidbody2D::add_torque));
}

}  // namespace gallows
