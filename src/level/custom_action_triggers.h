#pragma once

#include "platform/anim/animation.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"
#include "platform/data/assets.h"
#include "platform/packages/character/generic_action.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "player/player_controller.h"

namespace gallows {
class Collider;
}

// A place where the player acts through the custom-action button: the button pulses while
// he stands there, and pressing it acts (the cell door "PrisonDoorOpen" stops blocking).
class DayDesignTriggerCheck : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> Player;
  bool WireUnwinded = false;

  void start() override;
  void on_trigger_enter(gallows::Collider& other) override;
  void on_trigger_stay(gallows::Collider& other) override;
  void on_trigger_exit(gallows::Collider& other) override;

  void OpenPrisonCellDoor();
};

// A place of a hand action (the clothes, the crate, the acid mixer): while its generic
// action is happening as the player walks in, the action panel pops.
class CustomActionPerform : public gallows::Component {
 public:
  gallows::Ref<gallows::Animation> AnimPanel;
  gallows::Ref<gallows::GenericAction> ActionDone;

  void on_trigger_enter(gallows::Collider& other) override;
};

// Where a carried crate is set down: the crate appears in place, leaves the player's
// hands, and the acid tubes come out.
class workTriggerCheck : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> Crate;
  gallows::Ref<gallows::GameObject> holdCrate;
  gallows::Ref<gallows::GameObject> AcidTubes;
  gallows::Ref<player_controller> PlayerController;

  void start() override;
  void on_trigger_enter(gallows::Collider& other) override;
  gallows::Sequence PutDown();
};

// The laundry disguise: the basket is there, and the player wears the laundry's clothes.
class BasketOnOff : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> Basket;
  gallows::Ref<gallows::SkinnedMeshRenderer> OriganalClothes;
  gallows::AssetRef<gallows::Material> LaundaryClothes;

  void start() override;
};
