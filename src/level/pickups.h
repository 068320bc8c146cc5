#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace gallows {
class Collider;
}

// A key: taking it (walking into it) opens the way to its fence door. The hint box that
// asked for it goes, and its hint with it if that is still on screen.
class keypickup : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> Fence_door;
  gallows::Ref<gallows::GameObject> Fence_HintBox;

  void start() override;
  void on_trigger_enter(gallows::Collider& other) override;
};

// A loot chest. `loot_collected` is called from the scene when the player loots it; the
// chest pays its coins once, however often the scene calls it.
class Chest_box_loot_Collection : public gallows::Component {
 public:
  int lootamount = 0;
  bool looted = false;

  void start() override;
  void loot_collected();
};

// A caged prisoner who becomes the player's companion once he reaches him.
class ReleasePrisoner : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> NormalAgnet;
  gallows::Ref<gallows::GameObject> CompanionAgent;

  void start() override;
  void on_trigger_enter(gallows::Collider& other) override;
};

// The level-end checkpoint: entering one tagged "LevelEnd" completes the level, every
// time it is entered.
class CHECKPOINT_CHECK : public gallows::Component {
 public:
  bool checkpoint_reached = false;

  void start() override;
  void on_trigger_enter(gallows::Collider& other) override;
};

// A guard's key that scenes carry for its references only.
class keycheck : public gallows::Component {
 public:
  gallows::Ref<gallows::Component> EnemyDeathCheck;
  gallows::Ref<gallows::GameObject> PrisonKey;
  bool Maze = false;

  void start() override { Maze = false; }
};
