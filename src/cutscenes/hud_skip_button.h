#pragma once

#include "flow/guimanager.h"

// The HUD's skip button of the camera shots, `Guimanager::skipbutton`.
namespace game::cutscenes {

namespace detail {
// The HUD services of the flow manager are still being added; until the skip button is
// among them this reads as "no button", and the shot goes on without it.
template <class Gui>
gallows::GameObject* skip_button_of(Gui& gui, bool& member_known) {
  if constexpr (requires { gui.skipbutton.get(); }) {
    member_known = true;
    return gui.skipbutton.get();
  } else {
    member_known = false;
    return nullptr;
  }
}
}  // namespace detail

// Shows or hides the skip button of the scene's flow manager; a warning naming `caller`
// when there is no manager or no button.
void show_skip_button(bool shown, const char* caller);

}  // namespace game::cutscenes
