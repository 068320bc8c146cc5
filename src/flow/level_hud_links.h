#pragma once

#include <string>

#include "flow/guimanager.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

// The HUD members of the flow manager that the level manager and the missions drive: the
// HUD canvas, the clock text, the play-puzzle button and the fade screen's data. Each call
// says whether it reached its member; one that is unset leaves the HUD as it is, and the
// caller goes on with the rest of its work.
namespace game::level_hud {

// The level clock on the HUD (`LevelTime`).
inline bool show_level_time(Guimanager& gui, const std::string& text) {
  gallows::Text* clock = gui.LevelTime.get();
  if (!clock) return false;
  clock->text = text;
  return true;
}

// The play-puzzle button shown while the player stands at a locked door.
inline bool hide_play_puzzle_button(Guimanager& gui) {
  gallows::GameObject* button = gui.play_puzzleButton.get();
  if (!button) return false;
  button->set_active(false);
  return true;
}

// The data shown on the fade screen in front of a puzzle (`Fadeindata`).
inline bool hide_fade_data(Guimanager& gui) {
  gallows::GameObject* data = gui.Fadeindata.get();
  if (!data) return false;
  data->set_active(false);
  return true;
}

}  // namespace game::level_hud
