/*
 * Tracks the player standing in a trigger zone and gives up the item on request. Entering stores
 * the player in inside_ and tells its controller; leaving, being disabled or a successful take
 * clears both sides, so the two must change together.
 */
#include "platform/packages/character/item_pickup.h"

#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/data/type_builder.h"
#include "platform/packages/character/third_person_controller.h"
#include "platform/physics/collider.h"

namespace gallows {

ThirdPersonController* player_of(const Collider& other) {
  return other.game_object().get_component<ThirdPersonController>();
}

void ItemPickup::on_trigger_enter(Collider& other) {
  ThirdPersonController* player = player_of(other);
  // A zone already taken with once set is not offered again.
  if (!player || (once && picked)) return;
  inside_ = player;
  player->enter_pickup_zone(*this);
}

void ItemPickup::on_trigger_exit(Collider& other) {
  ThirdPersonController* player = player_of(other);
  if (!player) return;
  inside_ = nullptr;
  player->leave_pickup_zone(*this);
}

void ItemPickup::on_disable() {
  // No leave event comes for a switched-off zone: the player forgets it here.
  if (ThirdPersonController* player = inside_.get()) player->leave_pickup_zone(*this);
  inside_ = nullptr;
}

bool ItemPickup::take(bool anywhere) {
  if (once && picked) return false;
  ThirdPersonController* player = inside_.get();
  if (!player && !anywhere) return false;
  // With anywhere set the player may be outside the zone, so the shared controller instance stands
  // in. If that is null too, the item is still taken, just without the animation.
  if (!player) player = ThirdPersonController::instance.get();
  // Set before the calls run, so one that reaches PickUp again on a once zone gets false at the
  // top instead of repeating everything.
  picked = true;
  if (player) {
    player->leave_pickup_zone(*this);
    if (Animator* animator = player->animator();
        animator && !animationState.empty() && animator->HasState(animationState))
      player->play_attack(animationState.c_str(), 0.1f, -1);
  }
  inside_ = nullptr;
  log::info("picked up '{}'", item ? item->path() : game_object().path());
  const List<ActionBinding> calls = onPickUp;  // a call may change the list
  for (const ActionBinding& call : calls) call.invoke();
  if (GameObject* taken = item.get()) taken->set_active(false);
  return true;
}

GALLOWS_REGISTER(ItemPickup) {
  type.field("item", &ItemPickup::item)
      .field("onPickUp", &ItemPickup::onPickUp)
      .field("animationState", &ItemPickup::animationState)
      .field("once", &ItemPickup::once)
      .field("picked", &ItemPickup::picked)
      .action("PickUp", &ItemPickup::PickUp);
}

}  // namespace gallows
