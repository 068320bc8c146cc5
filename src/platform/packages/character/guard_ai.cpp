/*
 * Drives a guard as a state machine stepped in `fixed_update`, where `look` runs before the
 * current state's handler. The first sighting turns patrolling or looking around into a chase;
 * chase and attack then alternate by distance, and losing sight does not end them. Both patrol and
 * chase move through `walk_to`, which shares one stored route, so state changes go through `enter`
 * to discard the old one. Death stops the stepping.
 */
#include "platform/packages/character/guard_ai.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/data/type_builder.h"
#include "platform/packages/character/guard_pathing.h"
#include "platform/packages/character/guard_sight.h"
#include "platform/packages/character/health.h"
#include "platform/packages/character/third_person_controller.h"
#include "platform/packages/navigation/nav_mesh.h"
#include "platform/physics/physics_world.h"
#include "platform/render/view_cone.h"

namespace gallows {

// `isDead` is a property rather than a field, so writing true goes through `set_dead` and the
// whole of `die`.
GALLOWS_REGISTER(GuardAI) {
  type.property("enabled", &Component::enabled, &Component::set_enabled)
      .field("currentHealth", &GuardAI::currentHealth)
      .field("maxHealth", &GuardAI::maxHealth)
      .property("isDead", &GuardAI::is_dead, &GuardAI::set_dead)
      .read_only("spotted", &GuardAI::spotted)
      .read_only("canSeeTarget", &GuardAI::can_see_target)
      .read_only("state", &GuardAI::state)
      .field("waypoints", &GuardAI::waypoints)
      .field("walker", &GuardAI::walker)
      .field("walkSpeed", &GuardAI::walkSpeed)
      .field("runSpeed", &GuardAI::runSpeed)
      .field("turnSpeed", &GuardAI::turnSpeed)
      .field("waypointPause", &GuardAI::waypointPause)
      .field("lookAroundAngle", &GuardAI::lookAroundAngle)
      .field("lookAroundSpeed", &GuardAI::lookAroundSpeed)
      .field("viewAngle", &GuardAI::viewAngle)
      .field("viewDistance", &GuardAI::viewDistance)
      .field("crouchViewDistance", &GuardAI::crouchViewDistance)
      .field("eyeHeight", &GuardAI::eyeHeight)
      .field("sightBlockers", &GuardAI::sightBlockers)
      .field("attackReach", &GuardAI::attackReach)
      .field("attackDamage", &GuardAI::attackDamage)
      .field("attackInterval", &GuardAI::attackInterval)
      .field("animator", &GuardAI::animator)
      .field("viewCone", &GuardAI::viewCone)
      .field("target", &GuardAI::target)
      .action("InstantKill", &GuardAI::InstantKill)
      .action("TakeDamage", &GuardAI::TakeDamage);
}

namespace {

// The guard's animator states; the victim double's are its own controller's.
const std::string kIdle = "Idle";
const std::string kWalk = "Walk";
const std::string kRun = "Run";
const std::string kAttack = "Attack";
const std::string kDeath = "Death";

// Horizontal distance that counts as arrival, and also how far a goal may drift before `walk_to`
// plans again.
constexpr float kArrived = 0.15f;
constexpr float kReplanSeconds = 0.5f;
// The attack goes on while the player stays within this share more than the reach.
constexpr float kReachSlack = 1.25f;
constexpr float kChestHeight = 1.2f;
constexpr float kCrouchedChestHeight = 0.7f;
constexpr float kFade = 0.15f;

// Drops the height, so distances and headings are measured on the ground plane.
Vec3 flat(const Vec3& v) {
  return {v.x, 0, v.z};
}

// Yaw is 0 along +z and 90 along +x, hence x before z in atan2.
float yaw_of(const Vec3& direction) {
  return glm::degrees(std::atan2(direction.x, direction.z));
}

// Brings an angle into [-180, 180): 350 becomes -10, and -190 becomes 170.
float wrap180(float degrees) {
  degrees = std::fmod(degrees + 180.0f, 360.0f);
  if (degrees < 0) degrees += 360.0f;
  return degrees - 180.0f;
}

}  // namespace

// The body that moves and sees may be another object; position and rotation must go through here.
Transform& GuardAI::walker_transform() const {
  if (GameObject* w = walker.get()) return w->transform();
  return transform();
}

void GuardAI::start() {
  if (!target) target = engine().find_with_tag("Player");
  home_yaw_ = yaw_of(walker_transform().forward());
  route_.reserve(nav::NavMesh::kMaxCorners);
  hits_.reserve(16);
  enter(waypoints.empty() ? GuardState::kLookAround : GuardState::kPatrol);
}

void GuardAI::set_dead(bool dead) {
  if (dead) {
    currentHealth = 0;
    die();
  } else {
    dead_ = false;
  }
}

void GuardAI::InstantKill() {
  currentHealth = 0;
  die();
}

void GuardAI::TakeDamage(float amount) {
  currentHealth = std::max(0.0f, currentHealth - amount);
  if (currentHealth <= 0) die();
}

float GuardAI::sight_range() const {
  // The smaller range wins, so crouching cannot lengthen the sight: 12 crouched against 10
  // standing gives 10.
  return target_crouching() ? std::min(crouchViewDistance, viewDistance) : viewDistance;
}

bool GuardAI::target_crouching() const {
  if (!controller_looked_up_) {
    const GameObject* t = target.get();
    if (!t) return false;
    target_controller_ = t->get_component<ThirdPersonController>();
    // Set even when no controller was found, so the search is not repeated each step. Without a
    // target it stays false and the lookup is tried again.
    controller_looked_up_ = true;
  }
  const ThirdPersonController* controller = target_controller_.get();
  return controller && controller->isCrouching;
}

Health* GuardAI::target_health() {
  if (!target_health_) {
    if (GameObject* t = target.get()) target_health_ = t->get_component<Health>();
  }
  return target_health_.get();
}

void GuardAI::fixed_update() {
  if (dead_) return;
  // `currentHealth` can be written directly, past `TakeDamage`, so a drop to zero is also caught
  // here.
  if (currentHealth <= 0) {
    die();
    return;
  }
  const float dt = game_time().delta_time;
  // Looking first lets a new sighting start the chase within this same step.
  look();
  switch (state_) {
    case GuardState::kPatrol:
      patrol(dt);
      break;
    case GuardState::kLookAround:
      look_around(dt);
      break;
    case GuardState::kChase:
      chase(dt);
      break;
    case GuardState::kAttack:
      attack(dt);
      break;
    case GuardState::kDead:
      break;
  }
}

void GuardAI::look() {
  const GameObject* t = target.get();
  const float range = sight_range();
  // The cone is updated ahead of the early returns, so it follows the guard's settings even with
  // no target.
  if (ViewCone* cone = viewCone.get()) {
    cone->angle = viewAngle;
    cone->range = range;
    cone->sightBlockers = sightBlockers;
    cone->eyeHeight = eyeHeight;
  }
  // Cleared before the returns below, so an old sighting cannot linger.
  sees_target_ = false;
  if (!t || !t->active_in_hierarchy()) return;
  // The world's queries know the level's walls only once it has stepped: a look in the
  // very first step would see through them.
  if (!world_settled_) {
    world_settled_ = true;
    return;
  }
  const Transform& w = walker_transform();
  guards::SightQuery query;
  query.eye = w.position() + Vec3(0, eyeHeight, 0);
  query.forward = w.forward();
  const bool crouched = target_crouching();
  query.target_point =
      t->transform().position() + Vec3(0, crouched ? kCrouchedChestHeight : kChestHeight, 0);
  query.target = t;
  query.angle = viewAngle;
  query.range = range;
  query.blocking_layers = static_cast<uint32_t>(sightBlockers);
  // The cone test needs no physics world, so it comes first and spares the query for targets
  // outside the view.
  if (!guards::in_view_cone(query)) return;
  PhysicsWorld* world = PhysicsWorld::of(game_object().engine());
  sees_target_ = world && guards::sees(*world, query, hits_);
  // `spotted_` makes the alarm and the switch to chase happen on the first sighting, not on each
  // step the target is seen.
  if (sees_target_ && !spotted_) {
    spotted_ = true;
    if (ViewCone* cone = viewCone.get()) cone->alarmed = true;
    enter(GuardState::kChase);
  }
}

void GuardAI::patrol(float dt) {
  if (waypoints.empty()) {
    enter(GuardState::kLookAround);
    return;
  }
  if (pause_left_ > 0) {
    pause_left_ -= dt;
    play(kIdle);
    return;
  }
  // The list may have shrunk since the last step: index 4 with three waypoints left becomes 1. The
  // empty list was ruled out above.
  waypoint_ %= waypoints.size();
  GameObject* point = waypoints[waypoint_].get();
  if (!point) {  // a waypoint removed from the scene is passed over
    waypoint_ = (waypoint_ + 1) % waypoints.size();
    return;
  }
  play(kWalk);
  if (walk_to(point->transform().position(), walkSpeed, dt, false)) {
    waypoint_ = (waypoint_ + 1) % waypoints.size();
    pause_left_ = waypointPause;
  }
}

void GuardAI::look_around(float dt) {
  play(kIdle);
  // A zero angle would also make the fmod below divide by zero and yield no valid heading.
  if (lookAroundAngle <= 0 || lookAroundSpeed <= 0) return;
  // A triangle wave: from the heading to one side, over to the other, and back.
  look_phase_ = std::fmod(look_phase_ + lookAroundSpeed * dt, 4 * lookAroundAngle);
  const float p = look_phase_;
  const float a = lookAroundAngle;
  // With an angle of 30 the period is 120: phase 20 gives +20, 50 gives +10 on the way back, and
  // 100 gives -20.
  const float offset = p < a ? p : (p < 3 * a ? 2 * a - p : p - 4 * a);
  walker_transform().set_rotation(quat_from_euler({0, home_yaw_ + offset, 0}));
}

void GuardAI::chase(float dt) {
  const GameObject* t = target.get();
  Health* health = target_health();
  // With the target gone or dead the guard idles without leaving this state. A target that has no
  // Health is still pursued.
  if (!t || (health && health->currentHealth <= 0)) {
    play(kIdle);
    return;
  }
  const Vec3 goal = t->transform().position();
  if (glm::length(flat(goal - walker_transform().position())) <= attackReach) {
    enter(GuardState::kAttack);
    return;
  }
  play(kRun);
  replan_left_ -= dt;
  // The route is renewed at this interval even if the goal has barely moved.
  const bool replan = replan_left_ <= 0;
  if (replan) replan_left_ = kReplanSeconds;
  walk_to(goal, runSpeed, dt, replan);
}

void GuardAI::attack(float dt) {
  const GameObject* t = target.get();
  Health* health = target_health();
  if (!t || (health && health->currentHealth <= 0)) {
    play(kIdle);
    return;
  }
  const Vec3 to = flat(t->transform().position() - walker_transform().position());
  // The slack keeps the guard from flickering between states: with a reach of 2, attack starts at
  // 2 and gives way beyond 2.5.
  if (glm::length(to) > attackReach * kReachSlack) {
    enter(GuardState::kChase);
    return;
  }
  turn_towards(to, turnSpeed, dt);
  attack_cooldown_ -= dt;
  if (attack_cooldown_ > 0) return;
  attack_cooldown_ = attackInterval;
  playing_ = nullptr;  // every blow plays the swing from its start
  play(kAttack);
  // The damage lands as the swing begins, not partway through the animation.
  if (health) health->currentHealth = std::max(0.0f, health->currentHealth - attackDamage);
}

void GuardAI::die() {
  // Several callers can report the same death; only the first one enters the state and plays the
  // animation.
  if (dead_) return;
  dead_ = true;
  sees_target_ = false;
  enter(GuardState::kDead);
  play(kDeath);
  if (ViewCone* cone = viewCone.get()) cone->set_enabled(false);
}

void GuardAI::enter(GuardState state) {
  state_ = state;
  // The hook sees the new state, but runs before the route and timers below are reset.
  if (hooks.state_entered) hooks.state_entered(*this, state);
  route_.clear();
  route_next_ = 0;
  // Zero makes the first chase step plan at once.
  replan_left_ = 0;
  // Likewise the first blow falls without waiting, even after a short return to the chase.
  if (state == GuardState::kAttack) attack_cooldown_ = 0;
  if (state == GuardState::kLookAround) {
    // The sweep is centred on the present heading and starts at phase 0, so the guard does not
    // snap round.
    home_yaw_ = yaw_of(walker_transform().forward());
    look_phase_ = 0;
  }
}

// Returns true once the walker is within `kArrived` of the goal on the ground plane. False covers
// both being under way and having no route.
bool GuardAI::walk_to(const Vec3& goal, float speed, float dt, bool replan) {
  Transform& w = walker_transform();
  const Vec3 here = w.position();
  if (glm::length(flat(goal - here)) <= kArrived) return true;
  if (replan || route_.empty() || glm::length(flat(goal - route_goal_)) > kArrived) {
    route_goal_ = goal;
    // Corner 0 is taken as the starting point, so walking begins with the next one. A failed plan
    // leaves the route empty and is tried again on the next call.
    route_next_ = 1;
    if (!guards::pathing_for(game_object().engine()).route(here, goal, route_)) route_.clear();
  }
  if (route_next_ >= route_.size()) return false;
  float step = speed * dt;
  Vec3 position = here;
  Vec3 heading{0, 0, 0};
  // One step may pass several corners: with 0.5 to go and a corner 0.2 away, 0.3 carries over to
  // the next leg. The walker's height stays as it was.
  while (step > 0 && route_next_ < route_.size()) {
    const Vec3 to = flat(route_[route_next_] - position);
    const float left = glm::length(to);
    if (left <= step) {
      position += to;
      step -= left;
      if (left > 1e-5f) heading = to;
      ++route_next_;
    } else {
      heading = to;
      // `left` exceeds a positive `step` here, so the division is sound.
      position += to / left * step;
      step = 0;
    }
  }
  w.set_position(position);
  if (glm::length(heading) > 1e-5f) turn_towards(heading, turnSpeed, dt);
  // Using up the corners is not enough, since a route may end short of the goal.
  return route_next_ >= route_.size() && glm::length(flat(goal - position)) <= kArrived;
}

void GuardAI::turn_towards(const Vec3& direction, float speed, float dt) {
  if (glm::length(flat(direction)) < 1e-5f) return;
  Transform& w = walker_transform();
  const float current = yaw_of(w.forward());
  const float wanted = yaw_of(direction);
  // Takes the short way round: from 170 to -170 is +20, not -340. At 180 degrees a second and a
  // step of 0.02 s, the turn is then limited to 3.6.
  const float diff = wrap180(wanted - current);
  const float turn = std::clamp(diff, -speed * dt, speed * dt);
  w.set_rotation(quat_from_euler({0, current + turn, 0}));
}

void GuardAI::play(const std::string& state) {
  // Compares addresses, not text, so callers must pass the long-lived constants above. A state
  // already playing is left alone rather than restarted each step.
  if (playing_ == &state) return;
  playing_ = &state;
  if (Animator* a = animator.get()) a->CrossFadeInFixedTime(state, kFade);
}

}  // namespace gallows
