#pragma once

// A generic trigger action: a place where the player does something with his hands (puts
// on clothes, lifts a crate, works a mixer). While the player stands in its trigger
// volume, the action starts on the custom action (`Perform()`: the action key or button),
// or at once on entry with `autoAction`. Starting it plays `animationState` on the
// player's Animator, runs the `onAction` calls in order and raises `actionHappening` for
// `duration` seconds of game time; then `onActionDone` runs and the flag drops. Other
// components on the same object read the flag (a trigger component listed after this one
// sees it already raised on the entry that started an automatic action).
#include <string>

#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/data/action_binding.h"

namespace gallows {

class ThirdPersonController;

class GenericAction : public Component {
 public:
  // The one the player stands in, if any: the custom action key performs it.
  static inline Ref<GenericAction> current;

  std::string animationState = "Action";
  float duration = 1.5f;
  bool autoAction = false;
  bool once = false;
  List<ActionBinding> onAction;
  List<ActionBinding> onActionDone;
  bool actionHappening = false;  // state
  int timesDone = 0;             // state

  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;
  void on_disable() override;
  void update() override;

  // Starts the action if the player is inside and it is not already happening.
  bool Perform();
  bool is_action_happening() const { return actionHappening; }

 private:
  void finish();

  Ref<ThirdPersonController> inside_;
  float ends_at_ = 0;
};

}  // namespace gallows
