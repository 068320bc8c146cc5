/*
 * Handles the player leaving the game, returning to it and pressing back, by calling the same
 * Guimanager methods the buttons use. The scene index decides how currentpanel is read, because a
 * number means different panels: 12 is the HUD in a level but the opening panel in the menu.
 * Returning only lifts the silence, so a level paused on leaving stays paused until the player
 * resumes it.
 */
#include "flow/guimanager.h"
#include "flow/interruptions.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace game::interruptions {
namespace {

// Level panels.
constexpr int kPausePanel = 5;
constexpr int kHudPanel = 12;
constexpr float kPausedTimeScale = 0.01f;
// Menu panels.
constexpr int kMainMenuPanel = 0;
constexpr int kLevelSelectPanel = 2;
constexpr int kSettingsPanel = 6;
constexpr int kQuitPanel = 8;
constexpr int kLoadingPanel = 9;
constexpr int kOpeningPanel = 12;

Guimanager* manager() {
  return Guimanager::instance.get();
}

bool in_level() {
  // Index 0 counts as the menu and any higher index as a level.
  return gallows::engine().scenes().active_scene_index() > 0;
}

void silence(bool silenced) {
  if (auto* audio = gallows::engine().subsystem<gallows::AudioSystem>())
    audio->set_silenced(silenced);
}

// The pause button's panel and slow time, without its advert: nobody is there to see one.
void pause_level(Guimanager& gui) {
  gui.setuipanel(kPausePanel);
  gallows::engine().set_time_scale(kPausedTimeScale);
}

void menu_back(Guimanager& gui) {
  switch (gui.currentpanel) {
    case kOpeningPanel:
      gui.Quit();
      break;
    case kSettingsPanel:
      gui.Settingback();
      break;
    case kLoadingPanel:
      break;  // a scene is on its way; there is nothing to go back to
    case kMainMenuPanel:
    case kLevelSelectPanel:
    case kQuitPanel:
    default:
      gui.setuipanel(kOpeningPanel);
      break;
  }
}

}  // namespace

void player_left() {
  // Synced first, because a process in the background may be ended without another call.
  gallows::prefs().sync();
  silence(true);
  Guimanager* gui = manager();
  // Only the HUD is paused: over a note or an outcome, the pause panel would replace it and
  // OnResume would then lead to the HUD.
  if (gui && in_level() && gui->currentpanel == kHudPanel) {
    gallows::log::info("the player left the game: the level pauses");
    pause_level(*gui);
  }
}

void player_returned() {
  silence(false);
}

void back_pressed() {
  Guimanager* gui = manager();
  if (!gui) return;
  if (!in_level()) {
    menu_back(*gui);
  } else if (gui->currentpanel == kHudPanel) {
    gui->pause();
  } else if (gui->currentpanel == kPausePanel) {
    gui->OnResume();
  }
}

}  // namespace game::interruptions
