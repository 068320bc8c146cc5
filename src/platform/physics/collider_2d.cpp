/*
 * Joins 2D colliders to the 2D physics world when enabled and takes them out when disabled, while
 * setters report new values through shape_changed(). The registrations at the end expose the
 * trigger flag, offset, radius and size as named properties.
 */
#include "platform/physics/collider_2d.h"

#include "platform/core/engine.h"
#include "platform/data/type_builder.h"
#include "platform/physics/physics_world_2d.h"
#include "platform/physics/world_state_2d.h"

namespace gallows {

Collider2D::~Collider2D() {
  // Only reached with a binding when the engine tears down without hooks.
  if (world_) world_->forget(*this);
}

void Collider2D::on_enable() {
  if (PhysicsWorld2D* world = PhysicsWorld2D::of(game_object().engine())) world->join(*this);
}

void Collider2D::on_disable() {
  if (world_) world_->leave(*this);
}

bool Collider2D::taking_part() const {
  return binding_ != nullptr && is_active_and_enabled() && !being_destroyed();
}

void Collider2D::set_trigger(bool trigger) {
  trigger_ = trigger;
  shape_changed();
}

void Collider2D::set_offset(const Vec2& offset) {
  offset_ = offset;
  shape_changed();
}

// Null both before the collider has a binding and when that binding has no body record.
Rigidbody2D* Collider2D::attached_rigidbody() const {
  return binding_ && binding_->body ? binding_->body->body : nullptr;
}

// taking_part() comes first because it proves binding_ non-null; the fixture may still be missing,
// and then the answer is false. The point is in world space, as TestPoint() expects.
bool Collider2D::overlap_point(const Vec2& point) const {
  return taking_part() && binding_->fixture &&
         binding_->fixture->TestPoint(b2Vec2(point.x, point.y));
}

GALLOWS_REGISTER(Collider2D) {
  type.property("isTrigger", &Collider2D::is_trigger, &Collider2D::set_trigger)
      .property("offset", &Collider2D::offset, &Collider2D::set_offset);
}

GALLOWS_REGISTER(CircleCollider2D) {
  type.base("Collider2D")
      .property("radius", &CircleCollider2D::radius, &CircleCollider2D::set_radius);
}

GALLOWS_REGISTER(BoxCollider2D) {
  type.base("Collider2D").property("size", &BoxCollider2D::size, &BoxCollider2D::set_size);
}

}  // namespace gallows
