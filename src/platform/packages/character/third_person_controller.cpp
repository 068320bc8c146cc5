/*
 * Turns the stick, crouch and attack inputs into movement, facing, animation and damage for the
 * player. Each update settles the crouch first, since it decides the speed, then builds a velocity
 * relative to the camera's heading, moves the capsule, turns the body and feeds the Animator. A
 * playing attack zeroes the stick, so locomotion waits for it. Crouch state, sprint offer and
 * pick-up zone each remember their last value, so their hooks fire on changes and not every frame.
 */
#include "platform/packages/character/third_person_controller.h"

#include <cmath>

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/type_builder.h"
#include "platform/packages/character/health.h"
#include "platform/packages/character/item_pickup.h"
#include "platform/packages/character/third_person_camera.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_world.h"

namespace gallows {
namespace {

constexpr float kStickDeadZone = 0.05f;
constexpr float kSprintOffer = 0.5f;  // stick share from which the sprint button shows

// Gives a signed difference between headings the short way round: wanted -170 minus current 170 is
// -340, which becomes 20.
float wrap_degrees(float angle) {
  angle = std::fmod(angle + 180.0f, 360.0f);
  if (angle < 0) angle += 360.0f;
  return angle - 180.0f;
}

}  // namespace

// Without a mover the rest of update() still runs, with speed held at 0.
void ThirdPersonController::awake() {
  mover_ = get_component<CharacterController>();
  if (!mover_) {
    log::warn(
        "the ThirdPersonController on '{}' has no CharacterController to move; "
        "the player stands still",
        game_object().path());
  }
}

// A player that is switched on again takes the instance back from any other.
void ThirdPersonController::on_enable() {
  instance = this;
}

void ThirdPersonController::start() {
  instance = this;
  animator_ = game_object().get_component_in_children<Animator>(true);
  capsule_crouched_ = !isCrouching;  // makes the first frame set the capsule either way
  apply_crouch();
}

float ThirdPersonController::input_heading() {
  if (ThirdPersonCamera* camera = ThirdPersonCamera::instance.get()) return camera->yaw;
  if (!warned_no_camera_) {
    log::warn(
        "the player '{}' has no third-person camera (no ThirdPersonCamera on the object "
        "tagged \"MainCamera\"); the stick moves him along the world's axes",
        game_object().path());
    warned_no_camera_ = true;
  }
  return 0;
}

// Runs on scaled time, unlike the camera, so turning slows down with the game.
void ThirdPersonController::update() {
  const float dt = game_time().delta_time;
  apply_crouch();

  Vec2 stick = input;
  const float magnitude = std::min(1.0f, glm::length(stick));
  if (magnitude < kStickDeadZone) stick = Vec2(0, 0);
  // Shortens a diagonal such as (1, 1), of length 1.41, to length 1, so that walking diagonally is
  // no faster.
  if (glm::length(stick) > 1.0f) stick = glm::normalize(stick);
  // Uses the magnitude measured before an attack zeroes the stick, so striking does not flicker
  // the sprint offer.
  const bool offered = magnitude > kSprintOffer;
  if (offered != sprint_offered_) {
    sprint_offered_ = offered;
    if (hooks.sprint_offered) hooks.sprint_offered(*this, offered);
  }

  // Has to precede the sprint test, which needs a non-zero stick: an attack thereby ends sprinting
  // too.
  if (attacking()) stick = Vec2(0, 0);
  isSprinting = sprintInput && !isCrouching && glm::length(stick) > 0;
  const float top = isCrouching ? crouchSpeed : (isSprinting ? sprintSpeed : walkSpeed);

  const float heading = glm::radians(input_heading());
  // Heading 0 looks along +Z and 90 along +X; at 90, right is -Z.
  const Vec3 forward(std::sin(heading), 0, std::cos(heading));
  const Vec3 right(std::cos(heading), 0, -std::sin(heading));
  const Vec3 velocity = (right * stick.x + forward * stick.y) * top;

  if (mover_) {
    const Vec3 before = transform().position();
    // Called with a zero velocity too, because gravity comes from the mover.
    mover_->simple_move(velocity);
    if (glm::length(velocity) < 1e-6f) {
      // Falling or settling with the stick at rest: no sideways creep from the contacts.
      const Vec3 after = transform().position();
      // Undoes only sideways drift under 1 mm and keeps the new height, so falling continues and a
      // larger push still shifts him.
      if (std::hypot(after.x - before.x, after.z - before.z) < 1e-3f)
        transform().set_position({before.x, after.y, before.z});
    }
    // Taken from the mover after the move and not from the wanted velocity, and without the
    // vertical part, so falling does not count as walking.
    const Vec3 moved = mover_->velocity();
    speed = dt > 0 ? std::sqrt(moved.x * moved.x + moved.z * moved.z) : 0;
  } else {
    speed = 0;
  }

  if (glm::length(velocity) > 1e-4f && dt > 0) {
    const float want = glm::degrees(std::atan2(velocity.x, velocity.z));
    const float have = euler_from_quat(transform().rotation()).y;
    const float turn = wrap_degrees(want - have);
    const float step = turnSpeed * dt;
    // Turns by at most one step and lands exactly on the wanted heading when it is nearer. At 720
    // degrees per second and 60 frames a second a step is 12, so a 20 degree turn takes two
    // frames: 12, then 8.
    const float yaw = have + (std::abs(turn) <= step ? turn : std::copysign(step, turn));
    transform().set_rotation(quat_from_euler({0, yaw, 0}));
  }
  animate();
}

// Brings the capsule in line with isCrouching, which other code may set at any time. The hook
// fires only after the capsule has changed, so a refused attempt to stand up raises nothing.
void ThirdPersonController::apply_crouch() {
  if (isCrouching == capsule_crouched_) return;
  if (!isCrouching && capsule_crouched_ && !room_to_stand()) {
    isCrouching = true;  // a bar overhead: he stays down until he is clear of it
    return;
  }
  capsule_crouched_ = isCrouching;
  const float height = isCrouching ? crouchHeight : standHeight;
  if (mover_) {
    mover_->set_height(height);
    // Centring at half the height keeps the feet at the object's origin: 0.9 for 1.8 standing,
    // 0.55 for 1.1 crouched.
    mover_->set_center({0, height * 0.5f, 0});
  }
  if (hooks.crouch_changed) hooks.crouch_changed(*this, isCrouching);
}

bool ThirdPersonController::room_to_stand() const {
  PhysicsWorld* world = PhysicsWorld::of(game_object().engine());
  if (!mover_ || !world) return true;
  const float radius = mover_->radius() * 0.9f;
  const Vec3 head = transform().position() + Vec3(0, crouchHeight - mover_->radius(), 0);
  RaycastHit hit;
  return !world->sphere_cast(head, radius, kUp, standHeight - crouchHeight, kAllLayers, hit,
                             &game_object());
}

void ThirdPersonController::animate() {
  if (!animator_ || !animator_->is_active_and_enabled() || !animator_->controller) return;
  animator_->SetFloat("Speed", speed);
  animator_->SetBool("Crouch", isCrouching);
}

void ThirdPersonController::Crouch() {
  isCrouching = !isCrouching;
}

// playing_action_ is not cleared when an action ends; the comparison simply stops matching once
// the Animator is in another state.
bool ThirdPersonController::attacking() const {
  return playing_action_ && animator_ && animator_->state() == playing_action_;
}

// A negative time_scale leaves the game's speed alone. The scale is set before the Animator check,
// so it applies even when nothing can play. Only the pointer `state` is kept, so the string must
// outlive the action; a literal does.
void ThirdPersonController::play_attack(const char* state, float normalized_transition,
                                        float time_scale) {
  if (time_scale >= 0) game_object().engine().set_time_scale(time_scale);
  if (!animator_) {
    log::warn("the player '{}' has no Animator to play '{}' on", game_object().path(), state);
    return;
  }
  playing_action_ = state;
  animator_->CrossFade(state, normalized_transition);
}

void ThirdPersonController::Attack() {
  const float now = static_cast<float>(game_time().time);
  // last_attack_ starts far in the past, which lets the first strike through at once.
  if (now - last_attack_ < attackCooldown || attacking()) return;
  last_attack_ = now;
  play_attack("Punch", 0.1f, -1);
  PhysicsWorld* world = PhysicsWorld::of(game_object().engine());
  if (!world) return;
  const Vec3 facing = transform().forward();
  // With a reach of 1.2 both the forward offset and the radius are 0.72, so the sphere spans from
  // the player's own axis to 1.44 m ahead, centred 1 m above his feet.
  const Vec3 reach_centre = transform().position() + Vec3(0, 1.0f, 0) + facing * attackReach * 0.6f;
  Health* nearest = nullptr;
  float nearest_distance = 0;
  for (Collider* c : world->overlap_sphere(reach_centre, attackReach * 0.6f)) {
    GameObject& other = c->game_object();
    if (&other == &game_object() || other.transform().is_child_of(transform())) continue;
    // Searched upwards, so a collider on a limb finds the Health of its body.
    Health* health = other.get_component_in_parent<Health>();
    if (!health || health->is_dead()) continue;
    const float d = glm::distance(other.transform().position(), transform().position());
    if (!nearest || d < nearest_distance) {
      nearest = health;
      nearest_distance = d;
    }
  }
  if (nearest) {
    // Damage lands in the same call that starts the animation. It stops at zero: 20 health less 25
    // leaves 0.
    nearest->currentHealth = std::max(0.0f, nearest->currentHealth - attackDamage);
    log::info("the player strikes '{}' ({} health left)", nearest->game_object().path(),
              nearest->currentHealth);
  }
}

ItemPickup* ThirdPersonController::pickup_zone() const {
  return zone_.get();
}

void ThirdPersonController::enter_pickup_zone(ItemPickup& zone) {
  if (zone_.get() == &zone) return;
  zone_ = &zone;
  if (hooks.pickup_zone_changed) hooks.pickup_zone_changed(*this, &zone);
}

// Ignores any zone but the current one. With overlapping zones, entering A, then B, then leaving A
// keeps B; the order matters because only the latest zone is remembered.
void ThirdPersonController::leave_pickup_zone(ItemPickup& zone) {
  if (zone_.get() != &zone) return;
  zone_ = nullptr;
  if (hooks.pickup_zone_changed) hooks.pickup_zone_changed(*this, nullptr);
}

GALLOWS_REGISTER(ThirdPersonController) {
  type.field("walkSpeed", &ThirdPersonController::walkSpeed)
      .field("sprintSpeed", &ThirdPersonController::sprintSpeed)
      .field("crouchSpeed", &ThirdPersonController::crouchSpeed)
      .field("standHeight", &ThirdPersonController::standHeight)
      .field("crouchHeight", &ThirdPersonController::crouchHeight)
      .field("turnSpeed", &ThirdPersonController::turnSpeed)
      .field("attackDamage", &ThirdPersonController::attackDamage)
      .field("attackReach", &ThirdPersonController::attackReach)
      .field("attackCooldown", &ThirdPersonController::attackCooldown)
      .field("input", &ThirdPersonController::input)
      .field("sprintInput", &ThirdPersonController::sprintInput)
      .field("lookInput", &ThirdPersonController::lookInput)
      .field("isCrouching", &ThirdPersonController::isCrouching)
      .field("isSprinting", &ThirdPersonController::isSprinting)
      .field("speed", &ThirdPersonController::speed)
      .action("Crouch", &ThirdPersonController::Crouch)
      .action("SetCrouching", &ThirdPersonController::SetCrouching)
      .action("Sprint", &ThirdPersonController::Sprint)
      .action("Attack", &ThirdPersonController::Attack);
}

}  // namespace gallows
