#pragma once

// The HUD's skip button of the camera shots, `Guimanager::skipbutton`.
namespace game::cutscenes {

// Shows or hides the skip button of the scene's flow manager; a warning naming `caller`
// when there is no manager or no button.
void show_skip_button(bool shown, const char* caller);

}  // namespace game::cutscenes
