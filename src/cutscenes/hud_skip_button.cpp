/*
 * Finds the skip button through the current Guimanager and switches it. The manager is checked
 * before its button, so each gap gets its own warning, and in both cases nothing is changed.
 */
#include "cutscenes/hud_skip_button.h"

#include "flow/guimanager.h"
#include "platform/core/log.h"

namespace game::cutscenes {

void show_skip_button(bool shown, const char* caller) {
  Guimanager* gui = Guimanager::instance.get();
  if (!gui) {
    gallows::log::warn("{}: there is no Guimanager in this scene to {} the skip button", caller,
                       shown ? "show" : "hide");
    return;
  }
  gallows::GameObject* button = gui->skipbutton.get();
  if (!button) {
    gallows::log::warn("{}: Guimanager.skipbutton is not set; the skip button stays as it is",
                       caller);
    return;
  }
  button->set_active(shown);
}

}  // namespace game::cutscenes
