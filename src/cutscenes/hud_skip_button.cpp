#include "cutscenes/hud_skip_button.h"

#include "platform/core/log.h"

namespace game::cutscenes {

void show_skip_button(bool shown, const char* caller) {
  Guimanager* gui = Guimanager::instance.get();
  if (!gui) {
    gallows::log::warn("{}: there is no Guimanager in this scene to {} the skip button", caller,
                       shown ? "show" : "hide");
    return;
  }
  bool member_known = false;
  gallows::GameObject* button = detail::skip_button_of(*gui, member_known);
  if (!button) {
    gallows::log::warn("{}: {}; the skip button stays as it is", caller,
                       member_known ? "Guimanager.skipbutton is not set"
                                    : "this Guimanager has no skipbutton yet");
    return;
  }
  button->set_active(shown);
}

}  // namespace game::cutscenes
