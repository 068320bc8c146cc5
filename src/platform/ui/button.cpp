#include "platform/ui/button.h"

#include "platform/data/type_builder.h"

namespace gallows {

void Button::on_click(const PointerEvent&) {
  if (is_interactable()) press();
}

void Button::press() {
  // A listener may change the list (or destroy the button); the click calls what was
  // bound when it arrived.
  const List<ActionBinding> listeners = on_click_listeners;
  for (const ActionBinding& listener : listeners) listener.invoke();
}

GALLOWS_REGISTER(Button) {
  type.base("Selectable").field("onClick", &Button::on_click_listeners);
}

}  // namespace gallows
