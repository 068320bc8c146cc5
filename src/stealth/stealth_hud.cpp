/*
 * Each call finds its object afresh through the flow manager's singleton and a pointer to the
 * member that refers to it, so nothing is cached between frames or scenes.
 */
#include "stealth/stealth_hud.h"

#include "flow/guimanager.h"

namespace game::stealth_hud {
namespace {

gallows::GameObject* hud_object(Guimanager::GameObjectRef Guimanager::*member) {
  Guimanager* gui = Guimanager::instance.get();
  return gui ? (gui->*member).get() : nullptr;
}

// Switches the object only on a difference, so a caller repeating one state every frame causes no
// further set_active. True means the object was reached, even if it already had that state.
bool show(Guimanager::GameObjectRef Guimanager::*member, bool shown) {
  gallows::GameObject* object = hud_object(member);
  if (!object) return false;
  if (object->active_self() != shown) object->set_active(shown);
  return true;
}

}  // namespace

bool show_lock_on_button(bool shown) {
  return show(&Guimanager::Lookonbutton, shown);
}

bool lock_on_button_shown() {
  const gallows::GameObject* button = hud_object(&Guimanager::Lookonbutton);
  return button && button->active_self();
}

bool enable_lock_on_pulse(bool enabled) {
  gallows::GameObject* button = hud_object(&Guimanager::Lookonbutton);
  if (!button) return false;
  auto* pulse = button->get_component<gallows::Animation>();
  if (!pulse) return false;
  pulse->set_enabled(enabled);
  return true;
}

bool show_neck_break_button(bool shown) {
  return show(&Guimanager::NeckBreak_button, shown);
}

bool show_cutscene_kill_button(bool shown) {
  return show(&Guimanager::NeckBreakTimeline, shown);
}

}  // namespace game::stealth_hud
