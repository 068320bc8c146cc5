#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"

namespace gallows {
class Collider;
}

// The pieces a mission ends with. Each stays armed for the whole visit: entering again
// completes (or fails) again.

// Completes the level when the player walks into its trigger volume.
class FinishPoint : public gallows::Component {
 public:
  void on_trigger_enter(gallows::Collider& other) override;
};

// Fails the level when the player walks into its trigger volume.
class levelfailCheck : public gallows::Component {
 public:
  void on_trigger_enter(gallows::Collider& other) override;
};

// Completes the level the moment the scene switches it on for the first time.
class levelcomplete : public gallows::Component {
 public:
  void awake() override;
};

// Completes the level two seconds of game time after each time it is enabled.
class levelcompletewithdelay : public gallows::Component {
 public:
  void on_enable() override;
  gallows::Sequence CompleteAfterDelay();
};

// Shows `Complete` once the pointer puzzle has counted eight, and starts the count over.
class levelcompletecheck : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> Complete;

  void update() override;
};

// The kill counter of the mission that asks for six guards: at exactly six it shows its
// effect.
class LevelDone : public gallows::Component {
 public:
  static inline gallows::Ref<LevelDone> instance;
  int ChildCountcheck = 0;
  gallows::Ref<gallows::GameObject> ParticalShow;

  void start() override;
  void update() override;
};

namespace game {
// Whether the collider belongs to the player (its object is tagged "Player").
bool is_player(const gallows::Collider& other);
}  // namespace game
