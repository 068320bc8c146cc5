/*
 * Chooses between the introduction and the menu scene by the saved "PlayOnceAnimation" value, and
 * lets a rewarded video skip the introduction's opening. awake() switches all the scene objects
 * off so that start() can switch on just the chosen ones. ShowVideoNew() only requests the video;
 * its completion comes back through the ad manager's rewardComplete flag, which update() polls
 * before calling SetMainTimeline().
 */
#include "cutscenes/main_menu_timeline_manager.h"

#include "ads/ads_manager.h"
#include "cutscenes/timeline_objects.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/type_builder.h"
#include "platform/packages/ads/ad_simulation.h"

using game::cutscenes::set_active;

GALLOWS_REGISTER(MainMenuTimelineManager) {
  type.field("PrisonBus", &MainMenuTimelineManager::PrisonBus)
      .field("TimelineMainScene", &MainMenuTimelineManager::TimelineMainScene)
      .field("TimelineMenuScene", &MainMenuTimelineManager::TimelineMenuScene)
      .field("_MainScenetimeline1", &MainMenuTimelineManager::_MainScenetimeline1)
      .field("_MenuScenetimeline1", &MainMenuTimelineManager::_MenuScenetimeline1)
      .field("startTimeLine", &MainMenuTimelineManager::startTimeLine)
      .field("mainTimeLine", &MainMenuTimelineManager::mainTimeLine)
      .field("noConnection", &MainMenuTimelineManager::noConnection);
  type.action("SetMainTimeline", &MainMenuTimelineManager::SetMainTimeline)
      .action("ShowVideoNew", &MainMenuTimelineManager::ShowVideoNew);
}

namespace {

constexpr const char* kOwner = "MainMenuTimelineManager";

// A rewarded video can be shown now: the video network's default placement is ready, or
// the primary network's rewarded video has loaded.
bool rewarded_video_available(const AdsManager& ads) {
  // rewardBasedVideoAd may be null, so it is tested before it is asked whether it has loaded.
  const bool primary_loaded = ads.rewardBasedVideoAd && ads.rewardBasedVideoAd->is_loaded();
  return gallows::ads::video_sdk().is_ready() || primary_loaded;
}

}  // namespace

void MainMenuTimelineManager::awake() {
  instance = this;
  // Written only when the key is absent, so a 1 saved by an earlier visit survives and the
  // introduction stays skipped.
  if (!gallows::prefs().has_key("PlayOnceAnimation"))
    gallows::prefs().set_int("PlayOnceAnimation", 0);
  set_active(TimelineMenuScene, false, kOwner, "TimelineMenuScene");
  set_active(TimelineMainScene, false, kOwner, "TimelineMainScene");
  set_active(PrisonBus, false, kOwner, "PrisonBus");
}

void MainMenuTimelineManager::start() {
  // Any value but 0 means the introduction has been started before; the early return then leaves
  // the bus and the introduction switched off by awake().
  if (gallows::prefs().get_int("PlayOnceAnimation") != 0) {
    set_active(TimelineMenuScene, true, kOwner, "TimelineMenuScene");
    return;
  }
  set_active(PrisonBus, true, kOwner, "PrisonBus");
  set_active(TimelineMainScene, true, kOwner, "TimelineMainScene");
  // The introduction is seen once, even if the player leaves it half-way.
  gallows::prefs().set_int("PlayOnceAnimation", 1);
}

void MainMenuTimelineManager::update() {
  AdsManager* ads = AdsManager::Instance.get();
  // The flag belongs to the shared ad manager and stays raised until it is lowered here, so a
  // reward that completes between two frames is still seen.
  if (!ads || !ads->rewardComplete) return;
  // Lowered first: a fault in the hand-over must not repeat it every frame.
  ads->rewardComplete = false;
  SetMainTimeline();
}

// Moves from the opening to the main part. It can also be called as a scene action, without a
// video having been watched.
void MainMenuTimelineManager::SetMainTimeline() {
  set_active(startTimeLine, false, kOwner, "startTimeLine");
  set_active(mainTimeLine, true, kOwner, "mainTimeLine");
  gallows::prefs().set_int("PlayOnceAnimation", 1);
  gallows::log::info("showRewarded");
}

// Without an ad manager, or with no video ready on either network, the player gets the
// noConnection object instead, and the introduction carries on as it was.
void MainMenuTimelineManager::ShowVideoNew() {
  AdsManager* ads = AdsManager::Instance.get();
  if (!ads) {
    gallows::log::warn("{}: there is no ad manager, so no rewarded video to skip with", kOwner);
    set_active(noConnection, true, kOwner, "noConnection");
    return;
  }
  ads->videoState = "Skipvideo";
  if (rewarded_video_available(*ads)) {
    ads->ShowRewardedVideoAd(
        RewardedAdnetwork::UnityRewardedVideoOrAdmobRewardedVideoOrRewardedInterstitial);
  } else {
    set_active(noConnection, true, kOwner, "noConnection");
  }
}
