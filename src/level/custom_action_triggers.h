#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/data/assets.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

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

// The laundry disguise: the basket is there, and the player wears the laundry's clothes.
class BasketOnOff : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> Basket;
  gallows::Ref<gallows::SkinnedMeshRenderer> OriganalClothes;
  gallows::AssetRef<gallows::Material> LaundaryClothes;

  void start() override;
};
