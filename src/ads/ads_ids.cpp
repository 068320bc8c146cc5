/*
 * Runs the adverts from one component that survives scene loads, using a primary SDK for banners,
 * interstitials and rewarded videos and a second SDK for video ads. awake settles which instance
 * stays, then start initializes both SDKs and requests the first ads. The full-screen ads are
 * shown only when already loaded or ready, so a show request may do nothing. SDK events return
 * through bound handlers, which request the next ad or record the reward.
 */
#include "ads/ads_ids.h"

#include "ads/ads_manager.h"
#include "ads/ads_manager_consumers.h"
#include "ads/ads_manager_handler.h"
#include "platform/core/engine.h"
#include "platform/data/type_builder.h"
#include "platform/packages/ads/ad_simulation.h"

GALLOWS_REGISTER(AdsIds) {
  type.field("videoState", &AdsIds::videoState)
      .field("UnityAdsId", &AdsIds::UnityAdsId)
      .field("AdmobAppId", &AdsIds::AdmobAppId)
      .field("AdmobBannerId", &AdsIds::AdmobBannerId)
      .field("AdmobInterstitialId", &AdsIds::AdmobInterstitialId)
      .field("AdmobRewardedVideoId", &AdsIds::AdmobRewardedVideoId)
      .field("UseAdmobBannerAtTop", &AdsIds::UseAdmobBannerAtTop)
      .field("UseAdmobBannerAtBottom", &AdsIds::UseAdmobBannerAtBottom)
      .field("UseAdmobRewardedVideo", &AdsIds::UseAdmobRewardedVideo)
      .read_only("ZoneId", &AdsIds::zone_id)
      .field("Instance", &AdsIds::Instance)
      .field("rewardComplete", &AdsIds::rewardComplete)
      .action("InitializeAdmobInterstitial", &AdsIds::InitializeAdmobInterstitial)
      .action("LoadAndRequestInterstitial", &AdsIds::LoadAndRequestInterstitial)
      .action("InitializeUnityAd", &AdsIds::InitializeUnityAd)
      .action("InitializeAdmobRewardedVideo", &AdsIds::InitializeAdmobRewardedVideo)
      .action("ShowAdmobInterstitial", &AdsIds::ShowAdmobInterstitial)
      .action("ShowAdmobFB", &AdsIds::ShowAdmobFB)
      .action("ShowUnityAd", &AdsIds::ShowUnityAd)
      .action("ShowUnityAdmob", &AdsIds::ShowUnityAdmob)
      .action("ShowRewardedVideoAdmob", &AdsIds::ShowRewardedVideoAdmob)
      .action("UnityRewardedvideo", &AdsIds::UnityRewardedvideo)
      .action("ShowBanner", &AdsIds::ShowBanner)
      .action("HideBanner", &AdsIds::HideBanner)
      .action("DistoryBanner", &AdsIds::DistoryBanner)
      .action("ChangeBannerPosition", &AdsIds::ChangeBannerPosition);
}

using game::ads::bind_handler;
namespace sdk = gallows::ads;

namespace {

// With a delay of 1 and a period of 3, the rewarded loads fall at 1, 4, 7 and so on after start.
constexpr float kRewardedLoadDelay = 1;
constexpr float kRewardedLoadPeriod = 3;

}  // namespace

// The first live instance wins: a later one destroys its own game object and returns before
// touching Instance. An instance already being destroyed does not count, so a newcomer can take
// its place.
void AdsIds::awake() {
  const AdsIds* live = Instance.get();
  if (live && live != this && !live->being_destroyed()) {
    gallows::engine().destroy(&game_object());
    return;
  }
  Instance = this;
  gallows::engine().dont_destroy_on_load(&game_object());
  gallows::engine().app().set_never_sleep(true);
}

void AdsIds::start() {
  gallows::engine().set_time_scale(1);
  sdk::PrimaryAdSdk& primary = sdk::primary_sdk();
  // Must come before the banner, interstitial and rewarded requests, which all go through this
  // SDK.
  primary.initialize(AdmobAppId);
  if (UseAdmobBannerAtTop) {
    bannerView = primary.create_banner(
        AdmobBannerId,
        sdk::AdSize::anchored_adaptive_for_current_orientation(sdk::AdSize::kFullWidth),
        sdk::AdPosition::kTop);
    bannerView->load(sdk::AdRequest{});
  }
  if (UseAdmobBannerAtBottom) {
    bannerView =
        primary.create_banner(AdmobBannerId, sdk::AdSize::smart_banner(), sdk::AdPosition::kBottom);
    bannerView->load(sdk::AdRequest{});
  }
  // The method is passed by name, so renaming it means changing this string and its registration
  // as well.
  if (UseAdmobRewardedVideo)
    invoke_repeating("InitializeAdmobRewardedVideo", kRewardedLoadDelay, kRewardedLoadPeriod);
  InitializeAdmobInterstitial();
  LoadAndRequestInterstitial();
  InitializeUnityAd();
}

void AdsIds::InitializeAdmobInterstitial() {
  // Each call makes a new interstitial, so the closed handler has to be bound again here, without
  // a once-only flag like the rewarded video's.
  interstitialAd = sdk::primary_sdk().create_interstitial(AdmobInterstitialId);
  interstitialAd->on_closed.add(bind_handler(this, "HandleOnAdClosed", &AdsIds::HandleOnAdClosed));
  LoadAndRequestInterstitial();
}

void AdsIds::LoadAndRequestInterstitial() {
  // Does nothing before the interstitial exists or while one is loaded and waiting, so callers can
  // repeat it freely.
  if (interstitialAd && !interstitialAd->is_loaded()) interstitialAd->load(sdk::AdRequest{});
}

void AdsIds::InitializeUnityAd() {
  sdk::VideoAdSdk& video = sdk::video_sdk();
  if (!video.is_initialized()) video.initialize(UnityAdsId);
}

void AdsIds::InitializeAdmobRewardedVideo() {
  rewardBasedVideoAd = sdk::primary_sdk().rewarded_video();
  // This method runs on every timer repeat and after every close, while the handlers must be added
  // once to the object the SDK hands back. Without the flag, three calls would leave three copies
  // of each handler, and one event would run them all.
  if (!rewarded_handlers_attached_) {
    rewarded_handlers_attached_ = true;
    rewardBasedVideoAd->on_loaded.add(
        bind_handler(this, "HandleRewardedAdLoaded", &AdsIds::HandleRewardedAdLoaded));
    rewardBasedVideoAd->on_failed_to_load.add(
        bind_handler(this, "HandleRewardedAdFailedToLoad", &AdsIds::HandleRewardedAdFailedToLoad));
    rewardBasedVideoAd->on_rewarded.add(
        bind_handler(this, "HandleUserEarnedReward", &AdsIds::HandleUserEarnedReward));
    rewardBasedVideoAd->on_closed.add(
        bind_handler(this, "HandleRewardedAdClosed", &AdsIds::HandleRewardedAdClosed));
  }
  rewardBasedVideoAd->load(sdk::AdRequest{}, AdmobRewardedVideoId);
}

void AdsIds::ShowAdmobInterstitial() {
  // Asks for an ad in case none is loaded, but does not wait for it: if loading has not finished
  // by the next line, nothing is shown this time.
  LoadAndRequestInterstitial();
  if (interstitialAd && interstitialAd->is_loaded()) interstitialAd->show();
  LoadAndRequestInterstitial();
}

void AdsIds::ShowAdmobFB() {
  ShowAdmobInterstitial();
}

void AdsIds::ShowUnityAd() {
  sdk::VideoAdSdk& video = sdk::video_sdk();
  if (video.is_ready()) video.show();
}

// The video ad has priority and the interstitial is the fallback. The early return keeps both from
// showing on one request, and the load at the top keeps the fallback in stock even when the video
// is shown.
void AdsIds::ShowUnityAdmob() {
  LoadAndRequestInterstitial();
  sdk::VideoAdSdk& video = sdk::video_sdk();
  if (video.is_ready()) {
    video.show();
    return;
  }
  if (interstitialAd && interstitialAd->is_loaded()) {
    interstitialAd->show();
    LoadAndRequestInterstitial();
  }
  LoadAndRequestInterstitial();
}

void AdsIds::ShowRewardedVideoAdmob() {
  if (rewardBasedVideoAd && rewardBasedVideoAd->is_loaded()) rewardBasedVideoAd->show();
}

void AdsIds::UnityRewardedvideo() {
  sdk::VideoAdSdk& video = sdk::video_sdk();
  if (video.is_ready()) {
    // The result can arrive after this component is gone, so the callback holds a weak reference
    // instead of this, and drops the result if the component is destroyed or being destroyed.
    gallows::Ref<AdsIds> self = this;
    video.show(ZoneId, sdk::ShowOptions{[self](sdk::ShowResult result) {
                 AdsIds* ids = self.get();
                 if (!ids || ids->being_destroyed()) return;
                 gallows::engine().guarded(*ids, "HandleShowResult",
                                           [&] { ids->HandleShowResult(result); });
               }});
  } else if (rewardBasedVideoAd && rewardBasedVideoAd->is_loaded()) {
    // The fallback reports through the handlers bound in InitializeAdmobRewardedVideo, not through
    // HandleShowResult.
    rewardBasedVideoAd->show();
  }
}

// Any result other than kFinished is dropped, so a video that was not watched to the end hands out
// nothing.
void AdsIds::HandleShowResult(sdk::ShowResult result) {
  // Only the screens hear of it: this component keeps no completion flag for it.
  if (result == sdk::ShowResult::kFinished) game::ads::hand_reward_to_consumer(videoState);
}

void AdsIds::ShowBanner() {
  // There is no banner when both banner switches are off, so the banner methods check the pointer
  // and do nothing then.
  if (bannerView) bannerView->show();
}

void AdsIds::HideBanner() {
  gallows::log::info("HideBanner");
  if (bannerView) bannerView->hide();
}

void AdsIds::DistoryBanner() {
  if (bannerView) bannerView->destroy();
}

void AdsIds::ChangeBannerPosition(BannerPosition position) {
  if (bannerView) bannerView->set_position(ad_position_of(position));
}

void AdsIds::HandleOnAdClosed() {
  gallows::log::info("HandleAdClosedINterstital event received");
  // The closed ad has been used up, so the next one is requested now to be ready for a later show.
  LoadAndRequestInterstitial();
}

void AdsIds::HandleRewardedAdLoaded() {
  gallows::log::info("HandleRewardedAdLoaded event received");
}

void AdsIds::HandleRewardedAdFailedToLoad(const std::string& message) {
  gallows::log::info("HandleRewardedAdFailedToLoad event received with message: {}", message);
}

// The reward's own contents are ignored; earning it only raises the flag.
void AdsIds::HandleUserEarnedReward(const sdk::Reward&) {
  rewardComplete = true;
  gallows::log::info("HandleUserEarnedReward event received... GIve Reward");
}

void AdsIds::HandleRewardedAdClosed() {
  // Requests the next video at once instead of waiting for the timer; the handlers are not added
  // again.
  InitializeAdmobRewardedVideo();
  gallows::log::info("HandleRewardedAdClosed event received");
}
