#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/packages/character/guard_ai.h"

namespace gallows {
class Collider;
}

// The game's wrapper on every live guard: it watches the guard's health and removes a
// dead guard 10 seconds after, offers the lock-on button while the player is near, takes
// the neck-break button away for good once the guard has spotted the player, and offers
// the scene switches that turn the AI on or off and trade the guard for its victim double.
class Enemy_controller : public gallows::Component {
 public:
  gallows::Ref<gallows::GuardAI> EnemyinvectorControlles;
  gallows::Ref<gallows::GameObject> NeckBreakVictm;
  gallows::Ref<gallows::GameObject> Parentorignal;
  bool neckbreakallowing = true;
  float EnemyHealth = 0;
  bool EnemyDead = false;

  void start() override;
  void update() override;
  void on_trigger_enter(gallows::Collider& other) override;
  void on_trigger_stay(gallows::Collider& other) override;

  void Enemy_Controll_Active();
  void Enemy_Controll_DiActive();
  void neckbreak_allowed();
  void ResetTheTarget();
};

// Offers the lock-on button by distance alone: shown exactly while the player is within
// 5 units.
class sIMPLEeNEMY : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> Player;
  float Distance = 0;

  void start() override;
  void update() override;
};

// A physics body that wanders by random pushes, turning away from whatever untagged thing
// it runs into.
class SimpleAI : public gallows::Component {
 public:
  void start() override;
  void on_collision_enter(gallows::Collider& other) override;
  void Push();
};

// Writes the name of whatever enters its trigger volume to the log.
class shooterenemydamage : public gallows::Component {
 public:
  void on_trigger_enter(gallows::Collider& other) override;
};
