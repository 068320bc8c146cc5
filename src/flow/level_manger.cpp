/*
 * Sets a level up once and then runs it frame by frame, with Guimanager as the source of the
 * player's health and the target of the clock text and the failures. The order within update()
 * matters: health is read before the death check, and a time-out lowers start_puzzle before the
 * puzzle step could hide the HUD again. Levelfailed and Player_dead are latches that start()
 * clears, so that each failure is acted on once and not on every frame that follows. Missing scene
 * links are mostly reported once and skipped.
 */
#include "flow/level_manger.h"

#include <algorithm>

#include "ads/ads_manager.h"
#include "audio/effect_sounds.h"
#include "flow/guimanager.h"
#include "flow/level_hud_links.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "progress/formatting.h"
#include "progress/keys.h"

// The level's start, its clock and the checks of every frame.

namespace {

namespace keys = game::keys;
using gallows::prefs;

bool playing_the_intro() {
  return prefs().get_int(keys::kCurrentLevel) == game::levels::kIntroLevel;
}

}  // namespace

void Level_Manger::awake() {
  instance = this;
}

void Level_Manger::start() {
  gallows::Engine& engine = gallows::engine();
  PlayerCharacter = engine.find_with_tag("Player");
  if (!PlayerCharacter) gallows::log::warn("Level_Manger: no active object is tagged 'Player'");
  gallows::GameObject* camera = engine.find_with_tag("MainCamera");
  MainCamera = camera ? camera->get_component<gallows::Camera>() : nullptr;
  if (!MainCamera) gallows::log::warn("Level_Manger: no camera is tagged 'MainCamera'");
  // The intro's timeline films the level with cameras of its own.
  if (playing_the_intro() && MainCamera) MainCamera->set_enabled(false);

  const int sub_level = prefs().get_int(keys::kCurrentSubLevel);
  // A sub-level outside the list leaves current_level_time as it was. At its default of 0 the
  // first count_down() takes it to zero or below, and fail_on_time_out() then fails the level in
  // that same update.
  if (sub_level >= 0 && sub_level < Level_Time.size()) {
    Total_level_time = static_cast<float>(Level_Time[sub_level]);
    current_level_time = Total_level_time;
  } else {
    gallows::log::error(
        "Level_Manger on '{}': Level_Time has no entry {} (it holds {}), so the "
        "level has no time",
        game_object().path(), sub_level, Level_Time.size());
  }

  PuzzeleCompleteCheck = false;
  Player_dead = false;
  PuzzelFailed = false;
  Levelfailed = false;
  start_puzzle = false;

  const int level = prefs().get_int(keys::kCurrentLevel);
  for (int i = 0; i < DayToActive.size(); ++i) {
    if (gallows::GameObject* day = DayToActive[i].get()) {
      // Level 2 switches entry 2 on and the other filled entries off; a level beyond the list
      // switches them all off.
      day->set_active(i == level);
    } else {
      gallows::log::warn("Level_Manger on '{}': DayToActive[{}] is empty", game_object().path(), i);
    }
  }
}

void Level_Manger::update() {
  count_down();
  if (playing_the_intro() && gallows::game_time().time_scale == 0)
    gallows::engine().set_time_scale(1);
  // Stays false when the health can't be read. Without it, playerhealth's default of 0 would pass
  // for a death and bust the player.
  bool health_known = false;
  read_player_health(health_known);
  fail_on_time_out();
  bust_on_death(health_known);
  keep_puzzle_open();
  take_finished_reward();
}

void Level_Manger::count_down() {
  current_level_time -= gallows::game_time().delta_time;
  Guimanager* gui = Guimanager::instance.get();
  if (!gui) return;
  // The clock itself runs on below zero once time is up; what the player sees stops at 0:00.
  const float shown = std::max(current_level_time, 0.0f);
  if (!game::level_hud::show_level_time(*gui, game::format::minutes_seconds_truncated(shown))) {
    warn_once("LevelTime", "the HUD has no level clock (Guimanager.LevelTime)");
  }
}

void Level_Manger::read_player_health(bool& known) {
  Guimanager* gui = Guimanager::instance.get();
  gallows::Health* health = gui ? gui->PlayerHealth.get() : nullptr;
  if (!health) {
    warn_once("PlayerHealth", "the player's health is unknown (Guimanager.PlayerHealth)");
    return;
  }
  playerhealth = health->currentHealth;
  known = true;
}

void Level_Manger::fail_on_time_out() {
  if (current_level_time > 0 || Levelfailed) return;
  Levelfailed = true;
  // keep_puzzle_open() runs later in this same update; with the flag still up it would set the
  // HUD's alpha back to 0.
  start_puzzle = false;
  game::play_effect(&SoundManager::AlaramSound);
  Guimanager& gui = *Guimanager::instance;
  gui.OnlevelFailed();
  gui.busted();
  // An open puzzle had made the HUD and inventory invisible, so they are brought back here.
  set_canvas_alpha(1);
}

void Level_Manger::bust_on_death(bool health_known) {
  if (!health_known || playerhealth > 0 || Player_dead) return;
  // Marked first: a failure inside the bust must not bust the player again next frame.
  Player_dead = true;
  Guimanager::instance->busted();
}

// Opens the puzzle as well as holding it open: other code only raises start_puzzle, as TryAgain()
// does, and the next pass here does the rest. The root is looked up first, so a bad door number
// leaves the camera mask and the HUD untouched.
void Level_Manger::keep_puzzle_open() {
  if (!start_puzzle) return;
  gallows::GameObject* root = door_puzzle();
  if (!root) return;
  root->set_active(true);
  set_main_camera_mask(DefaultSkipLayer);
  set_canvas_alpha(0);
}

void Level_Manger::take_finished_reward() {
  AdsManager* ads = AdsManager::Instance.get();
  if (!ads || !ads->rewardComplete) return;
  // Lowered first, so that a skip that fails is not retried on every frame.
  ads->rewardComplete = false;
  // A video another screen asked for (the save-me offer's) rewards that screen only; it
  // must not also complete a puzzle left open behind the failed panel.
  if (ads->videoState != kSkipVideoState) return;
  OnSkipAfterRewardVideo();
}

gallows::GameObject* Level_Manger::door_puzzle() {
  const int number = prefs().get_int(keys::kPTA);
  // "PTA" counts from 1, so 3 means Puzzle[2]. Zero, a number past the end and an empty entry all
  // end in the error below.
  if (number >= 1 && number <= Puzzle.size()) {
    if (gallows::GameObject* root = Puzzle[number - 1].get()) return root;
  }
  // Only the latest bad number is remembered, which keeps the per-frame calls from repeating the
  // error. It starts out empty, so even a bad 0 is reported the first time.
  if (reported_bad_door_ != number) {
    reported_bad_door_ = number;
    gallows::log::error(
        "Level_Manger on '{}': \"PTA\" {} names none of the {} puzzle(s) in "
        "Puzzle",
        game_object().path(), number, Puzzle.size());
  }
  return nullptr;
}

void Level_Manger::close_door_puzzle() {
  if (gallows::GameObject* root = door_puzzle()) root->set_active(false);
  // Done even when no root was found, so the camera returns to its mask for play.
  set_main_camera_mask(myLayer);
}

void Level_Manger::set_canvas_alpha(float alpha) {
  Guimanager* gui = Guimanager::instance.get();
  if (!gui) return;
  if (gallows::CanvasGroup* hud = gui->CanvasAlphaAdjust.get()) {
    hud->set_alpha(alpha);
  } else {
    warn_once("CanvasAlphaAdjust", "the HUD canvas is unknown (Guimanager.CanvasAlphaAdjust)");
  }
  if (gallows::CanvasGroup* inventory = gui->CanvasAlphaAdjust1.get()) inventory->set_alpha(alpha);
}

void Level_Manger::set_main_camera_mask(int mask) {
  if (gallows::Camera* camera = MainCamera.get()) {
    camera->culling_mask = mask;
  } else {
    warn_once("MainCamera", "there is no main camera to show the puzzle's layers");
  }
}

void Level_Manger::warn_once(const std::string& what, const std::string& line) {
  // insert() reports false for a key already in the set. The key alone decides: a second call with
  // the same `what` but another line stays silent.
  if (!warned_.insert(what).second) return;
  gallows::log::warn("Level_Manger on '{}': {}", game_object().path(), line);
}
