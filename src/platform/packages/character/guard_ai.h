#pragma once

#include <string>
#include <vector>

#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/physics/physics_world.h"

namespace gallows {

class Animator;
class Health;
class ThirdPersonController;
class ViewCone;

enum class GuardState { kPatrol, kLookAround, kChase, kAttack, kDead };

template <class E>
struct EnumNames;
template <>
struct EnumNames<GuardState> {
  static inline const std::vector<std::string> names{"Patrol", "LookAround", "Chase", "Attack",
                                                     "Dead"};
};

// A guard's mind, each physics step: it walks its waypoints (or, with none, stands and
// turns its head from side to side), looks for the player through its view cone with a
// ray from its eyes against the level, and once it has seen him it chases him and hits
// him within reach until his health runs out. Its health reaching 0, by whatever cause,
// is its death: it falls and does nothing more.
//
// The AI walks and turns `walker` (the guard's root, so the body, the victim double and
// the kill zones move with it); without one it walks its own object. Speeds are in units
// per second, angles in degrees.
class GuardAI : public Component {
 public:
  // What the game wants to hear about (the music turns tense while a guard chases); a
  // null hook is skipped.
  struct Hooks {
    void (*state_entered)(GuardAI&, GuardState);
  };
  static inline Hooks hooks{};

  // Life.
  float currentHealth = 100;
  float maxHealth = 100;

  // Patrol.
  List<Ref<GameObject>> waypoints;
  Ref<GameObject> walker;
  float walkSpeed = 1.5f;
  float runSpeed = 3.5f;
  float turnSpeed = 240;
  float waypointPause = 1.5f;  // seconds at each waypoint
  float lookAroundAngle = 60;  // a standing guard turns this far either way of its heading
  float lookAroundSpeed = 30;

  // Sight.
  float viewAngle = 100;
  float viewDistance = 12;
  float crouchViewDistance = 6;  // against a crouching player
  float eyeHeight = 1.6f;
  int sightBlockers = -1;  // layer mask of what hides the player

  // Attack.
  float attackReach = 1.6f;
  float attackDamage = 25;
  float attackInterval = 1.2f;

  Ref<Animator> animator;
  Ref<ViewCone> viewCone;
  Ref<GameObject> target;  // the player, found by tag at start when not set

  void start() override;
  void fixed_update() override;

  // The dead flag: reading it says whether the guard is dead; setting it kills the guard
  // (its health drops to 0) or, set false, lets a guard at 0 health stand again.
  bool is_dead() const { return dead_; }
  void set_dead(bool dead);
  // Health to 0 at once.
  void InstantKill();
  void TakeDamage(float amount);
  // Set at the first physics step the guard sees the player; never cleared.
  bool spotted() const { return spotted_; }
  bool can_see_target() const { return sees_target_; }
  GuardState state() const { return state_; }
  // The view distance this step: shorter against a crouching player.
  float sight_range() const;

  Transform& walker_transform() const;

 private:
  void look();
  void patrol(float dt);
  void look_around(float dt);
  void chase(float dt);
  void attack(float dt);
  void die();
  // Steps towards `goal` over the route, at `speed`; true once there.
  bool walk_to(const Vec3& goal, float speed, float dt, bool replan);
  void turn_towards(const Vec3& direction, float speed, float dt);
  void play(const std::string& state);
  void enter(GuardState state);
  Health* target_health();
  bool target_crouching() const;

  GuardState state_ = GuardState::kPatrol;
  bool dead_ = false;
  bool spotted_ = false;
  bool sees_target_ = false;
  bool world_settled_ = false;
  int waypoint_ = 0;
  float pause_left_ = 0;
  float attack_cooldown_ = 0;
  float replan_left_ = 0;
  float home_yaw_ = 0;
  float look_phase_ = 0;
  Vec3 route_goal_{0, 0, 0};
  std::vector<Vec3> route_;  // keeps its capacity: a steady step allocates nothing
  size_t route_next_ = 0;
  Ref<Health> target_health_;
  mutable Ref<ThirdPersonController> target_controller_;
  mutable bool controller_looked_up_ = false;
  std::vector<RaycastHit> hits_;
  const std::string* playing_ = nullptr;
};

}  // namespace gallows
