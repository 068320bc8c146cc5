#pragma once

// An item pick-up zone: a trigger volume round something the player can take. While the
// player (the object with the ThirdPersonController) stands in it, the controller knows the
// zone (`ThirdPersonController::pickup_zone()`, and its `pickup_zone_changed` hook, which
// the game uses to show its pick-up button). `PickUp()` — the pick-up button, the custom
// action key, or a scene call — takes the item: the player plays `animationState`, the
// `onPickUp` calls run in order (a chest's loot, a sound), and `item` is switched off.
// A zone that is taken `once` stays taken; its collider goes off with it, and the
// controller forgets the zone at once (a switched-off collider sends no leave event).
#include <string>

#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/data/action_binding.h"

namespace gallows {

class ThirdPersonController;

class ItemPickup : public Component {
 public:
  Ref<GameObject> item;  // what disappears into the player's hands; empty: nothing does
  List<ActionBinding> onPickUp;
  std::string animationState = "PickUp";
  bool once = true;
  bool picked = false;  // state: taken at least once

  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;
  void on_disable() override;

  // Takes the item, if the player stands in the zone (or `anywhere`). Returns whether it
  // was taken.
  bool take(bool anywhere = false);
  void PickUp() { take(true); }

 private:
  Ref<ThirdPersonController> inside_;
};

// The player behind a collider, if it is one: its object carries the controller.
ThirdPersonController* player_of(const Collider& other);

}  // namespace gallows
