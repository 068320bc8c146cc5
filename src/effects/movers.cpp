/*
 * Moves and turns objects by a speed multiplied by the frame's delta time. Two components spin
 * their own transform directly, two go through rotate_around, which turns position and rotation
 * about a pivot, and one drifts along the world's up axis until it is destroyed.
 */
#include "effects/movers.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/data/type_builder.h"

GALLOWS_REGISTER(rotate) {
  type.field("speedX", &rotate::speedX)
      .field("speedY", &rotate::speedY)
      .field("speedZ", &rotate::speedZ);
}

GALLOWS_REGISTER(RotateThisObject) {
  type.field("speed", &RotateThisObject::speed);
}

GALLOWS_REGISTER(RotationController) {
  type.field("speedX", &RotationController::speedX)
      .field("speedY", &RotationController::speedY)
      .field("speedZ", &RotationController::speedZ)
      .field("tr", &RotationController::tr);
}

GALLOWS_REGISTER(LookatRotate) {
  type.field("target", &LookatRotate::target);
}

GALLOWS_REGISTER(move) {
  type.field("down", &move::down).field("Speed", &move::Speed);
}

namespace {

// At 20 degrees per second a full circle takes 18 seconds; the sign sets which way round it goes.
constexpr float kOrbitDegreesPerSecond = -20;
constexpr float kFallingLifetime = 13.0f;
constexpr float kRisingLifetime = 13.2f;

float dt() {
  return gallows::game_time().delta_time;
}

}  // namespace

namespace game::effects {

void rotate_around(gallows::Transform& object, const gallows::Vec3& pivot,
                   const gallows::Vec3& axis, float degrees) {
  // The axis may have any length except zero, which cannot be normalised.
  const gallows::Quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  // Turns the offset from the pivot and adds the pivot back. With the pivot at the origin and the
  // axis (0, 1, 0), 90 degrees takes (1, 0, 0) to (0, 0, -1).
  object.set_position(pivot + turn * (object.position() - pivot));
  // The turn goes on the left so that it acts about the world axis; on the right it would act
  // about the object's own.
  object.set_rotation(turn * object.rotation());
}

}  // namespace game::effects

void rotate::fixed_update() {
  transform().rotate(gallows::Vec3{speedX, speedY, speedZ} * dt(), gallows::Space::kSelf);
}

void RotateThisObject::update() {
  // The pivot is the object's own position, so the offset is zero and only the rotation changes.
  game::effects::rotate_around(transform(), transform().position(), gallows::kUp, speed * dt());
}

void RotationController::awake() {
  // Replaces whatever was assigned to tr, and has to run before update uses it.
  tr = &transform();
}

void RotationController::update() {
  tr->rotate(gallows::Vec3{speedX, speedY, speedZ} * dt(), gallows::Space::kSelf);
}

void LookatRotate::update() {
  gallows::Transform& around = *target;
  // Facing comes first: the orbit then turns position and rotation by the same angle, so the
  // object still faces the target afterwards.
  transform().look_at(around);
  game::effects::rotate_around(transform(), around.position(), gallows::kUp,
                               kOrbitDegreesPerSecond * dt());
}

void move::update() {
  const gallows::Vec3 way = down ? -gallows::kUp : gallows::kUp;
  // World space keeps the path vertical however the object is turned. At Speed 2, a falling object
  // covers about 26 units in its 13 seconds.
  transform().translate(way * (Speed * dt()), gallows::Space::kWorld);
  // Asked again every frame; the first deadline stands.
  gallows::destroy(&game_object(), down ? kFallingLifetime : kRisingLifetime);
}
