#include "flow/guimanager.h"
#include "flow/guimanager_links.h"
#include "platform/core/engine.h"
#include "progress/coin_ledger.h"
#include "progress/formatting.h"
#include "progress/keys.h"
#include "progress/pattren_match.h"

// The save-me offer after a failure: watch a video, or bribe a guard for coins to go back
// to the last checkpoint, at full health, with time on the clock again.

namespace {

constexpr int kHudPanel = 12;

}  // namespace

void Guimanager::Saveme() {
  Watchrewarded->set_active(true);
  BribetheGuard->set_active(true);
}

void Guimanager::WatchRewardedvidio() {
  gallows::prefs().set_int(game::keys::kSaveByVideio, 1);
  TotalCashdisplay->text = game::format::plain_number(game::coins::balance());
}

gallows::Transform* Guimanager::bribe_return_point() const {
  // A checkpoint left in an earlier scene is gone with it and reads empty.
  if (gallows::Transform* checkpoint = Pattren_match::LastcheckPosition.get()) return checkpoint;
  return game::hud::mission_spawn_point(CurrentSubLevelToActive);
}

void Guimanager::BribeGuard() {
  if (game::coins::balance() <= game::coins::kBribeCost) return;
  // Everything the bribe needs is found before the coins are taken, so a bribe never
  // costs the player without bringing him back.
  gallows::GameObject& player = *Player;
  gallows::Health& player_health = *PlayerHealth;
  gallows::GameObject& watch_choice = *Watchrewarded;
  gallows::GameObject& bribe_choice = *BribetheGuard;
  gallows::Transform* return_point = bribe_return_point();
  if (!return_point) {
    gallows::log::error(
        "BribeGuard: no checkpoint has been left in this scene and mission slot {} has no "
        "spawn point; the bribe is refused and no coins are taken",
        CurrentSubLevelToActive);
    return;
  }
  game::coins::spend_if_above(game::coins::kBribeCost);
  // The failure that led here is still on its way to the failed panel; paid for, it
  // must not stop the game again once play goes on.
  stop_sequence("Onbusted");
  stop_sequence("LevelFailedDelay");
  watch_choice.set_active(false);
  bribe_choice.set_active(false);
  player_health.ResetHealth();
  player.transform().set_position(return_point->position());
  game::hud::restore_time_after_time_out();
  setuipanel(kHudPanel);
  gallows::engine().set_time_scale(1);
}
