/*
 * Keeps a camera behind and beside the player. Each late step first settles whom to follow, then
 * updates yaw and pitch from outside turns, look input and the lock target, eases the pivot
 * towards the player, and hands over to place(), which casts spheres for room and writes the
 * transform. The pivot, the orbit angles and currentDistance carry over between frames, so
 * smoothing works from the last placement. place() also records the rotation it wrote, which lets
 * the next frame tell a turn made elsewhere from its own.
 */
#include "platform/packages/character/third_person_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/type_builder.h"
#include "platform/packages/character/third_person_controller.h"
#include "platform/physics/physics_world.h"

namespace gallows {
namespace {

constexpr const char* kPlayerTag = "Player";
constexpr float kSearchPeriod = 1.0f;  // seconds between looks for a missing player
constexpr float kWallGap = 0.05f;      // kept between the pulled-in camera and the wall

// Brings an angle into the range from -180 up to 180: 190 becomes -170, and -190 becomes 170. fmod
// keeps the sign of its input, hence the added turn for negative remainders.
float wrap_degrees(float angle) {
  angle = std::fmod(angle + 180.0f, 360.0f);
  if (angle < 0) angle += 360.0f;
  return angle - 180.0f;
}

}  // namespace

void ThirdPersonCamera::awake() {
  instance = this;
  world_ = PhysicsWorld::of(game_object().engine());
}

// Taking the yaw from the player's own facing starts the camera behind him; the pitch keeps its
// configured value.
void ThirdPersonCamera::start() {
  instance = this;
  if (find_target()) {
    yaw = euler_from_quat(target->rotation()).y;
    snap();
  }
}

// Keeps a target that is already set and searches by tag only when there is none. The warning flag
// is never cleared, so repeated searches log once.
bool ThirdPersonCamera::find_target() {
  if (!target) {
    GameObject* player = game_object().engine().find_with_tag(kPlayerTag);
    if (player) target = &player->transform();
  }
  if (!target) {
    if (!warned_no_target_) {
      log::warn(
          "the third-person camera on '{}' has no player to follow (no active object "
          "tagged \"Player\"); it stays where it is",
          game_object().path());
      warned_no_target_ = true;
    }
    return false;
  }
  // May be null: the camera still follows such a target but takes no look input from it.
  player_ = target->game_object().get_component<ThirdPersonController>();
  return true;
}

void ThirdPersonCamera::snap() {
  if (!target) return;
  pivot_ = target->position() + Vec3(0, pivotHeight, 0);
  place(1);
}

void ThirdPersonCamera::late_update() {
  // A lost or inactive player is looked for once per kSearchPeriod, on unscaled time so that a
  // stopped game does not hold up the search. Until one is found the camera does not move.
  if (!target || !target->game_object().active_in_hierarchy()) {
    const float now = static_cast<float>(game_time().unscaled_time);
    if (now < next_search_) return;
    next_search_ = now + kSearchPeriod;
    // Cleared first, because find_target() would otherwise keep the inactive player.
    target = nullptr;
    if (!find_target()) return;
    snap();
  }
  // Must come before the look input and place(): place() rewrites the rotation from yaw and pitch,
  // and an outside turn would be lost.
  adopt_outside_turn();
  // The camera answers the finger in real time, so it stays steady in the slowed game.
  const float dt = game_time().unscaled_delta_time;
  if (player_ && player_->is_active_and_enabled()) {
    yaw = wrap_degrees(yaw + player_->lookInput.x * lookSensitivity);
    pitch = std::clamp(pitch - player_->lookInput.y * lookSensitivity, minPitch, maxPitch);
  }
  if (Transform* locked_on = lockTarget.get()) {
    const Vec3 to = locked_on->position() - target->position();
    // Almost straight above or below the player (within 1 cm sideways) the target gives no usable
    // heading, so the yaw stays.
    if (to.x * to.x + to.z * to.z > 1e-4f) {
      const float want = glm::degrees(std::atan2(to.x, to.z));
      const float blend = 1 - std::exp(-lockTurnSharpness * dt);
      // The inner wrap picks the shorter way round: from yaw 170 to a wanted -170 the difference
      // -340 becomes 20, so the camera turns 20 degrees and not 340.
      yaw = wrap_degrees(yaw + wrap_degrees(want - yaw) * blend);
    }
  }
  const Vec3 goal = target->position() + Vec3(0, pivotHeight, 0);
  // The exponential share makes the easing independent of frame rate: at sharpness 12 and 1/60 s
  // it covers about 18% of the gap.
  pivot_ += (goal - pivot_) * (1 - std::exp(-followSharpness * dt));
  place(1 - std::exp(-followSharpness * dt));
}

void ThirdPersonCamera::adopt_outside_turn() {
  const Quat now = transform().rotation();
  // A quaternion and its negative are the same rotation, hence the abs. The threshold ignores
  // differences below about half a degree, such as rounding.
  if (!placed_ || std::abs(glm::dot(now, written_)) > 0.99999f) return;
  const Vec3 euler = euler_from_quat(now);
  yaw = wrap_degrees(euler.y);
  pitch = std::clamp(wrap_degrees(euler.x), minPitch, maxPitch);
}

void ThirdPersonCamera::place(float blend) {
  const Quat turn = quat_from_euler({pitch, yaw, 0});
  const Vec3 back = turn * Vec3(0, 0, -1);
  const Vec3 side = turn * Vec3(1, 0, 0);
  PhysicsWorld* world = world_;
  const GameObject* own = target ? &target->game_object() : nullptr;
  const uint32_t mask = static_cast<uint32_t>(collisionMask);
  RaycastHit hit;
  // A wall at the player's right shoulder takes the shoulder offset first.
  float side_room = sideOffset;
  if (world && sideOffset > 0 &&
      world->sphere_cast(pivot_, collisionRadius, side, sideOffset, mask, hit, own))
    side_room = std::max(0.0f, hit.distance - kWallGap);
  const Vec3 shoulder = pivot_ + side * side_room;
  // With a wall hit at 2.0 the camera drops from 3.6 to 1.95 in one frame; once clear, a blend of
  // 0.18 brings it back to about 2.25 in the next.
  float wanted = distance;
  // The cast starts at the player's head, so whatever stands between is found.
  if (world && world->sphere_cast(shoulder, collisionRadius, back, distance, mask, hit, own)) {
    wanted = std::max(0.0f, hit.distance - kWallGap);
  }
  // Pull in at once (never through a wall), ease back out.
  currentDistance = wanted < currentDistance ? wanted
                                             : currentDistance + (wanted - currentDistance) *
                                                                     std::clamp(blend, 0.f, 1.f);
  transform().set_position(shoulder + back * currentDistance);
  Vec3 look_at = shoulder;
  // While locked, the camera aims halfway between the shoulder point and a point raised above the
  // target's origin, which keeps both in view.
  if (Transform* locked_on = lockTarget.get())
    look_at =
        (shoulder + locked_on->position() + Vec3(0, lockHeightOffset + pivotHeight, 0)) * 0.5f;
  // Pulled in right onto the point it looks at, the camera has no direction to aim along, so it
  // takes the orbit rotation.
  if (glm::length(look_at - transform().position()) > 1e-3f)
    transform().look_at(look_at);
  else
    transform().set_rotation(turn);
  // Read back after the final rotation, which under a lock differs from `turn`; otherwise
  // adopt_outside_turn() would mistake the camera's own aim for an outside turn.
  written_ = transform().rotation();
  placed_ = true;
}

void ThirdPersonCamera::Lock(Transform* new_target, float height_offset) {
  if (!new_target) {
    ReleaseLock();
    return;
  }
  lockTarget = new_target;
  neckBreakTarget = new_target;
  lockHeightOffset = height_offset;
  if (hooks.lock_changed) hooks.lock_changed(*this, new_target);
}

// The hook is called even when nothing was locked, so listeners must accept repeated releases.
void ThirdPersonCamera::ReleaseLock() {
  lockTarget = nullptr;
  neckBreakTarget = nullptr;
  lockHeightOffset = 0;
  if (hooks.lock_changed) hooks.lock_changed(*this, nullptr);
}

GALLOWS_REGISTER(ThirdPersonCamera) {
  type.field("target", &ThirdPersonCamera::target)
      .field("distance", &ThirdPersonCamera::distance)
      .field("pivotHeight", &ThirdPersonCamera::pivotHeight)
      .field("sideOffset", &ThirdPersonCamera::sideOffset)
      .field("minPitch", &ThirdPersonCamera::minPitch)
      .field("maxPitch", &ThirdPersonCamera::maxPitch)
      .field("lookSensitivity", &ThirdPersonCamera::lookSensitivity)
      .field("followSharpness", &ThirdPersonCamera::followSharpness)
      .field("collisionRadius", &ThirdPersonCamera::collisionRadius)
      .field("collisionMask", &ThirdPersonCamera::collisionMask)
      .field("lockTurnSharpness", &ThirdPersonCamera::lockTurnSharpness)
      .field("yaw", &ThirdPersonCamera::yaw)
      .field("pitch", &ThirdPersonCamera::pitch)
      .field("currentDistance", &ThirdPersonCamera::currentDistance)
      .field("lockTarget", &ThirdPersonCamera::lockTarget)
      .field("neckBreakTarget", &ThirdPersonCamera::neckBreakTarget)
      .action("LockOn", &ThirdPersonCamera::LockOn)
      .action("ReleaseLock", &ThirdPersonCamera::ReleaseLock)
      .action("Snap", &ThirdPersonCamera::snap);
}

}  // namespace gallows
