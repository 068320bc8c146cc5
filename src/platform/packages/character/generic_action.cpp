/*
 * Ties a trigger volume to a timed action. Entry stores the player and claims the shared
 * `current`; `Perform` starts the action and sets its deadline, `update` watches the clock, and
 * `finish` closes it. Disabling the component can end it early.
 */
#include "platform/packages/character/generic_action.h"

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/type_builder.h"
#include "platform/packages/character/item_pickup.h"
#include "platform/packages/character/third_person_controller.h"
#include "platform/physics/collider.h"

namespace gallows {

void GenericAction::on_trigger_enter(Collider& other) {
  ThirdPersonController* player = player_of(other);
  if (!player) return;
  inside_ = player;
  current = this;
  if (autoAction) Perform();
}

void GenericAction::on_trigger_exit(Collider& other) {
  if (!player_of(other)) return;
  // Leaving stops a new start, but an action under way runs to its deadline.
  inside_ = nullptr;
  // With overlapping volumes another action may hold `current` by now, and its claim must stay.
  if (current.get() == this) current = nullptr;
}

void GenericAction::on_disable() {
  inside_ = nullptr;
  if (current.get() == this) current = nullptr;
  // Switched off mid-action, it ends the action; a scene being torn down calls nothing.
  if (actionHappening && !being_destroyed() && !game_object().being_destroyed()) finish();
  actionHappening = false;
}

bool GenericAction::Perform() {
  ThirdPersonController* player = inside_.get();
  // `once` counts completed actions, as `timesDone` rises in `finish`.
  if (!player || actionHappening || (once && timesDone > 0)) return false;
  actionHappening = true;
  // Begun at 12.0 with a duration of 1.5, it ends in the first update at or after 13.5.
  ends_at_ = static_cast<float>(game_time().time) + duration;
  if (Animator* animator = player->animator();
      animator && !animationState.empty() && animator->HasState(animationState))
    player->play_attack(animationState.c_str(), 0.1f, -1);
  log::info("'{}': the player's action begins", game_object().path());
  // A copy is walked, so a call may change `onAction` without upsetting the loop.
  const List<ActionBinding> calls = onAction;
  for (const ActionBinding& call : calls) call.invoke();
  return true;
}

void GenericAction::update() {
  if (actionHappening && game_time().time >= ends_at_) finish();
}

void GenericAction::finish() {
  // The flag drops before the calls run, so one of them may start the action again.
  actionHappening = false;
  ++timesDone;
  const List<ActionBinding> calls = onActionDone;
  for (const ActionBinding& call : calls) call.invoke();
}

GALLOWS_REGISTER(GenericAction) {
  type.field("animationState", &GenericAction::animationState)
      .field("duration", &GenericAction::duration)
      .field("autoAction", &GenericAction::autoAction)
      .field("once", &GenericAction::once)
      .field("onAction", &GenericAction::onAction)
      .field("onActionDone", &GenericAction::onActionDone)
      .field("actionHappening", &GenericAction::actionHappening)
      .field("timesDone", &GenericAction::timesDone)
      .action("Perform", &GenericAction::Perform);
}

}  // namespace gallows
