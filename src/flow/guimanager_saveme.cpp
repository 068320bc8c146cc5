#include "ads/ads_manager.h"
#include "flow/guimanager.h"
#include "flow/guimanager_links.h"
#include "flow/rewarded_video.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/packages/ads/ad_simulation.h"
#include "progress/coin_ledger.h"
#include "progress/formatting.h"
#include "progress/keys.h"
#include "progress/pattren_match.h"

// The save-me offer after a failure: watch a rewarded video, or bribe a guard for coins,
// to go back to the last checkpoint, at full health, with time on the clock again.

namespace {

constexpr int kHudPanel = 12;
constexpr const char* kSaveMeState = "SaveMe";
// Long enough for the primary network's reward, which follows the video's close by 0.15 s.
constexpr double kRewardGrace = 0.3;
constexpr const char* kNoVideo = "No video to watch just now. Try again in a moment.";
constexpr const char* kVideoNotFinished = "The video was not watched to the end.";

}  // namespace

void Guimanager::Saveme() {
  Watchrewarded->set_active(true);
  BribetheGuard->set_active(true);
  say_on_save_me("");
}

void Guimanager::WatchRewardedvidio() {
  gallows::prefs().set_int(game::keys::kSaveByVideio, 1);
  TotalCashdisplay->text = game::format::plain_number(game::coins::balance());
  AdsManager* ads = AdsManager::Instance.get();
  if (!ads || !game::flow::rewarded_video_ready(*ads)) {
    say_on_save_me(kNoVideo);
    return;
  }
  ads->videoState = kSaveMeState;
  save_me_video_asked_ = true;
  time_scale_before_video_ = gallows::engine().time().time_scale;
  ads->ShowRewardedVideoAd(
      RewardedAdnetwork::UnityRewardedVideoOrAdmobRewardedVideoOrRewardedInterstitial);
  stop_sequence("SaveMeVideo");
  start_sequence(SaveMeVideo(), "SaveMeVideo");
}

gallows::Sequence Guimanager::SaveMeVideo() {
  // The frames are held while the advert is up; the reward, if any, comes just after it.
  while (gallows::ads::AdSimulation::current().advert_showing()) co_await gallows::next_frame();
  co_await gallows::unscaled_seconds(kRewardGrace);
  if (!save_me_video_asked_) co_return;
  // Skipped, closed early or never shown: the offer stays as it was, time included (the
  // primary network's close sets time going again).
  save_me_video_asked_ = false;
  gallows::engine().set_time_scale(time_scale_before_video_);
  say_on_save_me(kVideoNotFinished);
}

void Guimanager::SaveMeAfterRewardVideo() {
  if (!save_me_video_asked_) {
    gallows::log::info(
        "Guimanager: no save-me video was asked for here, so the reward saves no one");
    return;
  }
  save_me_video_asked_ = false;
  if (gallows::Transform* return_point = revival_point("the video saves no one")) {
    revive_at(*return_point);
  }
}

void Guimanager::say_on_save_me(const std::string& message) {
  if (savemeText) savemeText->text = message;
}

gallows::Transform* Guimanager::bribe_return_point() const {
  // A checkpoint left in an earlier scene is gone with it and reads empty.
  if (gallows::Transform* checkpoint = Pattren_match::LastcheckPosition.get()) return checkpoint;
  return game::hud::mission_spawn_point(CurrentSubLevelToActive);
}

gallows::Transform* Guimanager::revival_point(const char* otherwise) {
  // Everything a revival needs is found before anything changes, so that the player never
  // pays for a revival that cannot bring him back.
  (void)*Player;
  (void)*PlayerHealth;
  (void)*Watchrewarded;
  (void)*BribetheGuard;
  gallows::Transform* return_point = bribe_return_point();
  if (!return_point) {
    gallows::log::error(
        "Guimanager: no checkpoint has been left in this scene and mission slot {} has no "
        "spawn point; {}",
        CurrentSubLevelToActive, otherwise);
  }
  return return_point;
}

void Guimanager::BribeGuard() {
  if (game::coins::balance() <= game::coins::kBribeCost) return;
  gallows::Transform* return_point = revival_point("the bribe is refused and no coins are taken");
  if (!return_point) return;
  game::coins::spend_if_above(game::coins::kBribeCost);
  revive_at(*return_point);
}

void Guimanager::revive_at(gallows::Transform& return_point) {
  // The failure that led here is still on its way to the failed panel; paid for, it
  // must not stop the game again once play goes on.
  stop_sequence("Onbusted");
  stop_sequence("LevelFailedDelay");
  busted_ = false;
  hold_the_player(false);
  Watchrewarded->set_active(false);
  BribetheGuard->set_active(false);
  say_on_save_me("");
  PlayerHealth->ResetHealth();
  Player->transform().set_position(return_point.position());
  game::hud::restore_time_after_time_out();
  setuipanel(kHudPanel);
  gallows::engine().set_time_scale(1);
}
