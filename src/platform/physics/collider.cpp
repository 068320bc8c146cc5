/*
 * Ties a collider's life to the physics world: enabling joins it, disabling leaves it, and setters
 * only bump a revision for the world to notice later. world_ and binding_ are not set here but
 * left to PhysicsWorld, a friend, so both can be null.
 */
#include "platform/physics/collider.h"

#include "platform/core/engine.h"
#include "platform/data/type_builder.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world_state.h"

namespace gallows {

Collider::~Collider() {
  // Only reached with a binding when the engine tears down without hooks.
  if (world_) world_->forget(*this);
}

void Collider::on_enable() {
  if (PhysicsWorld* world = PhysicsWorld::of(game_object().engine())) world->join(*this);
}

void Collider::on_disable() {
  if (world_) world_->leave(*this);
}

// The flags are checked besides the binding, so a collider that is disabled or being destroyed
// stops counting even while a binding remains.
bool Collider::taking_part() const {
  return binding_ != nullptr && is_active_and_enabled() && !being_destroyed();
}

void Collider::set_trigger(bool trigger) {
  trigger_ = trigger;
  shape_changed();
}

void Collider::set_center(const Vec3& center) {
  center_ = center;
  shape_changed();
}

Rigidbody* Collider::attached_rigidbody() const {
  return binding_ && binding_->body ? binding_->body->body : nullptr;
}

GALLOWS_REGISTER(Collider) {
  type.property("isTrigger", &Collider::is_trigger, &Collider::set_trigger)
      .property("center", &Collider::center, &Collider::set_center);
}

}  // namespace gallows
