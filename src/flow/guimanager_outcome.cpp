#include "ads/ads_calls.h"
#include "flow/guimanager.h"
#include "flow/next_mission.h"
#include "flow/scene_names.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/packages/character/player_input.h"
#include "platform/packages/character/third_person_controller.h"
#include "progress/coin_ledger.h"
#include "progress/keys.h"
#include "progress/pattren_match.h"

// The end of a mission: complete, failed, busted, and on to the next one. The sequences
// wait in game time, so a pause or a stopped clock holds them.

namespace {

namespace keys = game::keys;
using gallows::prefs;

constexpr int kCompletePanel = 3;
constexpr int kFailedPanel = 4;
constexpr int kBustedPanel = 14;
constexpr double kCompleteDelay = 1.5;
constexpr double kFailedDelay = 2.5;
constexpr double kBustedDelay = 1.75;
// From day 9 on the complete panel gives the closing statement instead of mission lines.
constexpr int kLastLevelWithMissionLines = 8;

}  // namespace

void Guimanager::OnlevelComplete() {
  // A busted agent who walks on to the finish before the failed panel has failed all the
  // same: the finish pays nothing and unlocks nothing.
  if (bust_under_way()) {
    gallows::log::info(
        "Guimanager: the agent has been busted; reaching the finish completes nothing");
    return;
  }
  start_sequence(LevelCompleteDelay(), "LevelCompleteDelay");
  UnlockNextLevel();
  UnlockSubNextLevel();
  // What Next would unlock is the player's from now on, even if he leaves by Restart or
  // Main menu; Next itself then finds it unlocked already and changes nothing more.
  const game::flow::NextMission next = game::flow::next_mission(
      prefs().get_int(keys::kCurrentLevel), prefs().get_int(keys::kCurrentSubLevel));
  unlock_level_reached(next.level);
  unlock_sub_level_reached(next.sub_level);
  game::coins::add(game::coins::kLevelCompleted);
  // The mission's reward and unlocks survive a power cut from here on.
  prefs().sync();
  if (prefs().get_int(keys::kCurrentLevel) >= 1) LevelCompleteDonePointsCheck();
  stop_alarm_if_playing();
  report_level_status("Completed");
}

gallows::Sequence Guimanager::LevelCompleteDelay() {
  co_await gallows::seconds(kCompleteDelay);
  show_outcome(kCompletePanel);
  play_level_complete_sound();
  gallows::engine().set_time_scale(0);
}

void Guimanager::LevelCompleteDonePointsCheck() {
  const bool closing_statement = prefs().get_int(keys::kCurrentLevel) > kLastLevelWithMissionLines;
  for (int i = 0; i < MissionCompleteText.size(); ++i) {
    if (closing_statement) {
      DonePoints[i]->set_active(false);
      FailedPoints[i]->set_active(false);
      MissionCompleteText[i]->game_object().set_active(false);
    } else if (i <= CurrentSubLevelToActive) {
      DonePoints[i]->set_active(true);
    } else {
      DonePoints[i]->set_active(false);
      FailedPoints[i]->set_active(true);
    }
  }
  if (closing_statement) Mission9endStatment->set_active(true);
}

void Guimanager::OnlevelFailed() {
  show_outcome(kFailedPanel);
  start_sequence(LevelFailedDelay(), "LevelFailedDelay");
  LevelFailedDonePointsCheck();
  stop_alarm_if_playing();
  report_level_status("Failed");
}

gallows::Sequence Guimanager::LevelFailedDelay() {
  co_await gallows::seconds(kFailedDelay);
  show_outcome(kFailedPanel);
  play_level_failed_sound();
  if (prefs().get_int(keys::kCurrentLevel) == game::levels::kIntroLevel)
    gallows::log::error("NoAdsLevelFailed...");
  gallows::engine().set_time_scale(0);
}

void Guimanager::LevelFailedDonePointsCheck() {
  for (int i = 0; i < MissionCompleteText.size(); ++i) {
    if (i < CurrentSubLevelToActive) {
      FailedDonePoints[i]->set_active(true);
    } else {
      FailedDonePoints[i]->set_active(false);
      FailedFailedPoints[i]->set_active(true);
    }
  }
}

void Guimanager::busted() {
  busted_ = true;
  hold_the_player(true);
  start_sequence(Onbusted(), "Onbusted");
  show_outcome(kBustedPanel);
}

bool Guimanager::bust_under_way() const {
  return busted_ || Pattren_match::B_Busted;
}

void Guimanager::hold_the_player(bool held) {
  gallows::GameObject* player = Player.get();
  if (!player) return;
  if (auto* input = player->get_component<gallows::PlayerInput>()) {
    input->set_enabled(!held);
    input->PlayerMOve = 0;
  }
  // The stick written last stays on the controller; a held agent must not walk on it.
  if (auto* controller = player->get_component<gallows::ThirdPersonController>();
      held && controller) {
    controller->input = {0, 0};
    controller->sprintInput = false;
  }
}

void Guimanager::show_outcome(int panel) {
  // The records panel sits over the panels; left open, it would take the outcome's taps
  // (a wrong record busts the player, and another tap there would delete one more).
  if (Prisonerdatapanel) Prisonerdatapanel->set_active(false);
  if (PrisonerdatapanelPassword) PrisonerdatapanelPassword->set_active(false);
  setuipanel(panel);
}

gallows::Sequence Guimanager::Onbusted() {
  co_await gallows::seconds(kBustedDelay);
  OnlevelFailed();
}

void Guimanager::Onnext() {
  const game::flow::NextMission next = game::flow::next_mission(
      prefs().get_int(keys::kCurrentLevel), prefs().get_int(keys::kCurrentSubLevel));
  if (next.from_intro) {
    prefs().set_int(keys::kCurrentLevel, next.level);
  } else if (next.day_finished) {
    prefs().set_int(keys::kCurrentLevel, next.level);
    prefs().set_int(keys::kCurrentSubLevel, next.sub_level);
    prefs().set_int(keys::kLevelScreen, 1);
  } else {
    prefs().set_int(keys::kCurrentSubLevel, next.sub_level);
    prefs().set_int(keys::kLevelScreen, 0);
  }
  UnlockNextLevel();
  UnlockSubNextLevel();
  start_loading(game::scenes::kMainMenu);
  prefs().set_int(keys::kGotoMainMenu, 1);
  game::ads::show_interstitial(InterstitialAdnetwork::UnityVideoOrAdmobInterstitial);
}
