#pragma once

#include "platform/core/checked_list.h"
#include "platform/data/action_binding.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/selectable.h"

namespace gallows {

// A push button. A click calls the `onClick` listeners bound in the scene, in order; a
// listener that fails is logged and the next one still runs. A button that is not
// interactable ignores clicks (its graphic still covers what lies below it).
class Button : public Selectable, public PointerClickHandler {
 public:
  List<ActionBinding> on_click_listeners;

  void on_click(const PointerEvent& event) override;
  // Calls the listeners, interactable or not: what a click does once it is accepted.
  void press();
};

}  // namespace gallows
