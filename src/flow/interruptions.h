#pragma once

// How the game answers a phone's habits: the player being called away (the window loses
// focus, the app goes to the background) and the back key. The window and the scenario
// runner both call these; each does nothing useful without a Guimanager in the scene.
namespace game::interruptions {

// The player left: the settings store syncs in full, all sound goes silent, and a level
// being played pauses as its pause button does.
void player_left();
// The player is back: the sound returns; a paused level stays on its pause panel.
void player_returned();
// The back key (Escape, or the phone's back button): in a level it pauses, and resumes from
// the pause panel; on the menu it goes back one panel, and from the opening panel asks to
// quit.
void back_pressed();

}  // namespace game::interruptions
