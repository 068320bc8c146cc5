#include "audio/effect_sounds.h"
#include "flow/guimanager.h"
#include "flow/level_hud_links.h"
#include "flow/level_manger.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "progress/coin_ledger.h"
#include "progress/keys.h"

// A door's puzzle: its outcome, trying again and leaving it.

namespace {

constexpr int kAccessGrantedPanel = 11;
constexpr int kHudPanel = 12;
constexpr int kPuzzleFailedPanel = 13;
// The control-room break-in: solving its puzzle lights the room up.
constexpr int kControlRoomSubLevel = 22;

}  // namespace

void Level_Manger::OnPuzzuleComplete() {
  Guimanager& gui = *Guimanager::instance;
  if (!game::level_hud::hide_play_puzzle_button(gui))
    warn_once("play_puzzleButton", "the HUD has no play-puzzle button to hide");
  start_puzzle = false;
  PuzzeleCompleteCheck = true;
  close_door_puzzle();
  game::play_effect(&SoundManager::puzzelcomplete);
  set_canvas_alpha(1);
  gui.setuipanel(kAccessGrantedPanel);
  if (!game::level_hud::hide_fade_data(gui))
    warn_once("Fadeindata", "the HUD has no fade-screen data to hide");
  game::coins::add(game::coins::kPuzzleCompleted);
  if (gallows::prefs().get_int(game::keys::kCurrentSubLevel) == kControlRoomSubLevel)
    Level_9_Sub1->set_active(true);
}

void Level_Manger::OnPuzzleFailed() {
  set_canvas_alpha(1);
  start_puzzle = false;
  close_door_puzzle();
  Guimanager::instance->setuipanel(kPuzzleFailedPanel);
  gallows::log::info("HackingFaild...");
  game::play_effect_once(&SoundManager::puzzelfailed);
}

void Level_Manger::TryAgain() {
  // The same door's puzzle opens again from the next frame; a root that was switched off
  // starts over.
  start_puzzle = true;
  Guimanager::instance->setuipanel(kHudPanel);
  set_canvas_alpha(0);
}

void Level_Manger::ExitPuzzle() {
  OnRewardVideo();
}

void Level_Manger::OnRewardVideo() {
  start_puzzle = false;
  close_door_puzzle();
  Guimanager::instance->setuipanel(kHudPanel);
  set_canvas_alpha(1);
  PuzzelFailed = true;
}
