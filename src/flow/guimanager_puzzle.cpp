#include "flow/guimanager.h"
#include "flow/guimanager_links.h"

// The way from a locked door into its puzzle: the play-puzzle button at the door, the
// fade screen with its start button, and the buttons of the puzzle-failed panel. The
// level manager opens and closes the puzzle itself.

namespace {

constexpr int kAccessGrantedPanel = 11;
constexpr const char* kFadeInClip = "Fadein";
constexpr const char* kFadeOutClip = "fadeout";

}  // namespace

void Guimanager::Play_Puzzele() {
  play_puzzleButton->set_active(false);
  PlayPuzzel = true;
}

void Guimanager::Door_Unlock(bool exit) {
  Fadescreen->set_active(true);
  Ref<gallows::Animation> fade = Fadescreen->get_component<gallows::Animation>();
  if (!exit) {
    fade->CrossFade(kFadeInClip);
    Fadeintext->set_active(true);
    PlayPuzzleButton->set_active(true);
    return;
  }
  Fadeintext->set_active(false);
  fade->CrossFade(kFadeOutClip);
  PlayPuzzleButton->set_active(false);
  setuipanel(kAccessGrantedPanel);
}

void Guimanager::Puzzel_Start() {
  game::hud::open_puzzle();
  // A major hint still up would lie over the puzzle's own controls (the HUD fades out, the
  // hint does not): going on to the lock puts it away, as its OK would.
  if (MajorHint) MajorHint->set_active(false);
  Fadescreen->set_active(false);
  Fadeintext->set_active(false);
  PlayPuzzleButton->set_active(false);
}

void Guimanager::TryAgainPuzzle() {
  game::hud::try_puzzle_again();
}

void Guimanager::QuitPuzzle() {
  game::hud::leave_puzzle();
}
