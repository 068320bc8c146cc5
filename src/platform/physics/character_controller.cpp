/*
 * Hands a character's displacement to the physics world and, for simple_move(), adds gravity kept
 * as a fall speed from one call to the next.
 */
#include "platform/physics/character_controller.h"

#include "platform/core/engine.h"
#include "platform/data/type_builder.h"
#include "platform/physics/physics_world.h"

namespace gallows {

int CharacterController::move(const Vec3& motion) {
  PhysicsWorld* world = PhysicsWorld::of(game_object().engine());
  if (!world || !taking_part()) return kCollidedNone;
  return world->move_character(*this, motion);
}

bool CharacterController::simple_move(const Vec3& speed) {
  Engine& engine = game_object().engine();
  const float dt = engine.time().delta_time;
  PhysicsWorld* world = PhysicsWorld::of(engine);
  const float gravity = world ? world->gravity().y : -9.81f;
  // is_grounded() still tells of the previous move here. On the ground the fall speed restarts at
  // one frame of gravity, so the move still presses downward: with gravity -9.81 and dt 0.02 it is
  // -0.196, and a following airborne call makes it -0.392.
  fall_speed_ = is_grounded() ? gravity * dt : fall_speed_ + gravity * dt;
  move(Vec3(speed.x, 0, speed.z) * dt + Vec3(0, fall_speed_ * dt, 0));
  return is_grounded();
}

GALLOWS_REGISTER(CharacterController) {
  using Move = int (CharacterController::*)(const Vec3&);
  type.base("Collider")
      .property("radius", &CharacterController::radius, &CharacterController::set_radius)
      .property("height", &CharacterController::height, &CharacterController::set_height)
      .field("slopeLimit", &CharacterController::slope_limit)
      .field("stepOffset", &CharacterController::step_offset)
      .field("skinWidth", &CharacterController::skin_width)
      .read_only("isGrounded", &CharacterController::is_grounded)
      .read_only("velocity", &CharacterController::velocity)
      .action("Move", static_cast<Move>(&CharacterController::move));
}

}  // namespace gallows
