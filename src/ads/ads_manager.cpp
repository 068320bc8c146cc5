// The ad manager's life: its single instance, connectivity watching and initialisation,
// and the repeating loaders.
#include "ads/ads_manager.h"

#include "ads/ads_manager_handler.h"
#include "platform/core/engine.h"
#include "platform/packages/ads/ad_simulation.h"

using game::ads::bind_handler;
namespace sdk = gallows::ads;

namespace {

// Paired with timeToLoadAds as the repeat period: with its default of 3, a loader runs 1, 4, 7 and
// so on seconds after the set-up.
constexpr float kFirstLoadDelay = 1;

}  // namespace

gallows::ads::AdPosition ad_position_of(BannerPosition position) {
  return position == BannerPosition::Bottom ? sdk::AdPosition::kBottom : sdk::AdPosition::kTop;
}

// Keeps one manager across scenes: a later copy destroys its whole game object and returns before
// it can take over Instance or the service.
void AdsManager::awake() {
  // A first manager on its way out (destroyed this frame) no longer counts.
  const AdsManager* live = Instance.get();
  if (live && live != this && !live->being_destroyed()) {
    gallows::engine().destroy(&game_object());
    return;
  }
  Instance = this;
  gallows::engine().dont_destroy_on_load(&game_object());
  game::ads::set_service(this);
}

// The test ids have to be in place before update() creates the adverts, because the interstitial
// keeps the id it was created with. admobAppId and UnityAdId stay as configured.
void AdsManager::start() {
  if (!testMode) return;
  admobBannerId = kTestBannerId;
  admobInterstitialId = kTestInterstitialId;
  admobRewardedVideoId = kTestRewardedVideoId;
  admobRewardedInterstitialId = kTestRewardedInterstitialId;
}

// Works as a two-state switch: the first online frame sets everything up, later online frames stop
// at isAdsInitialized, and an offline frame clears it, so coming back online sets everything up
// again.
void AdsManager::update() {
  if (gallows::engine().app().internet_reachability() == gallows::Reachability::kNotReachable) {
    // Stops the loaders while offline; otherwise the set-up after a reconnect would add a second
    // set of timers to the old one.
    cancel_invoke();
    isAdsInitialized = false;
    isNetConnected = false;
    return;
  }
  isNetConnected = true;
  if (isAdsInitialized) return;

  if (!admobAppId.empty()) sdk::primary_sdk().initialize(admobAppId);
  InitialzeAdmobBannerAd();
  InitializeAdmobInterstitialAd();
  InitializeAdmobRewardedVideoAd();
  const auto period = static_cast<float>(timeToLoadAds);
  // No loader answers to this name yet: rewarded interstitials are configured, not served.
  if (useRewardedInterstitialAd)
    invoke_repeating("LoadAdmobRewardedInterstitialAd", kFirstLoadDelay, period);
  if (!UnityAdId.empty()) {
    sdk::VideoAdSdk& video = sdk::video_sdk();
    // This block runs again after a reconnect, when the video SDK may still be initialised from
    // the last time.
    if (!video.is_initialized()) video.initialize(UnityAdId);
    invoke_repeating("LoadUnityAd", kFirstLoadDelay, period);
  }
  // Set even when an advert kind was skipped for an empty id, so its warning is logged once per
  // connection and not on every frame.
  isAdsInitialized = true;
}

void AdsManager::InitialzeAdmobBannerAd() {
  if (admobBannerId.empty()) {
    gallows::log::warn("Admob Banner ID Cannot Be Empty...");
    return;
  }
  // The banner is rebuilt on each call, unlike the two adverts below, so the old view has to go
  // first. The new one takes the id, type and position as they are now.
  if (bannerAd) bannerAd->destroy();
  sdk::AdSize size;
  switch (selectedBannerType) {
    case BannerType::AdaptiveBanner:
      size = sdk::AdSize::anchored_adaptive_for_current_orientation(sdk::AdSize::kFullWidth);
      break;
    case BannerType::SmartBanner:
      size = sdk::AdSize::smart_banner();
      break;
    case BannerType::NormalBanner:
      size = sdk::AdSize::banner();
      break;
  }
  bannerAd =
      sdk::primary_sdk().create_banner(admobBannerId, size, ad_position_of(selectedBannerPosition));
  // The handlers go on before load(), so its result cannot arrive unheard.
  bannerAd->on_loaded.add(
      bind_handler(this, "HandleOnBannerAdLoaded", &AdsManager::HandleOnBannerAdLoaded));
  bannerAd->on_failed_to_load.add(bind_handler(this, "HandleOnBannerAdFailedToLoad",
                                               &AdsManager::HandleOnBannerAdFailedToLoad));
  bannerAd->load(sdk::AdRequest{});
}

void AdsManager::InitializeAdmobInterstitialAd() {
  if (admobInterstitialId.empty()) {
    gallows::log::warn("Admob Interstitial ID Cannot Be Empty...");
    return;
  }
  // Made once: a second pass after a reconnect only restarts the timer and does not attach the
  // handlers twice.
  if (!interstitialAd) {
    interstitialAd = sdk::primary_sdk().create_interstitial(admobInterstitialId);
    interstitialAd->on_loaded.add(bind_handler(this, "HandleOnInterstitialAdLoaded",
                                               &AdsManager::HandleOnInterstitialAdLoaded));
    interstitialAd->on_failed_to_load.add(
        bind_handler(this, "HandleOnInterstitialAdFailedToLoad",
                     &AdsManager::HandleOnInterstitialAdFailedToLoad));
    interstitialAd->on_closed.add(bind_handler(this, "HandleOnInterstitialAdClosed",
                                               &AdsManager::HandleOnInterstitialAdClosed));
  }
  invoke_repeating("LoadAndRequestInterstitial", kFirstLoadDelay,
                   static_cast<float>(timeToLoadAds));
}

void AdsManager::InitializeAdmobRewardedVideoAd() {
  if (admobRewardedVideoId.empty()) {
    gallows::log::warn("Admob Rewarded Video ID Cannot Be Empty...");
    return;
  }
  if (!rewardBasedVideoAd) {
    // No unit id is needed here, as it goes with each load() instead.
    rewardBasedVideoAd = sdk::primary_sdk().rewarded_video();
    rewardBasedVideoAd->on_loaded.add(
        bind_handler(this, "HandleRewardedAdLoaded", &AdsManager::HandleRewardedAdLoaded));
    rewardBasedVideoAd->on_failed_to_load.add(bind_handler(
        this, "HandleRewardedAdFailedToLoad", &AdsManager::HandleRewardedAdFailedToLoad));
    rewardBasedVideoAd->on_rewarded.add(
        bind_handler(this, "HandleUserEarnedReward", &AdsManager::HandleUserEarnedReward));
    rewardBasedVideoAd->on_closed.add(
        bind_handler(this, "HandleRewardedAdClosed", &AdsManager::HandleRewardedAdClosed));
  }
  invoke_repeating("LoadAndRequestAdmobRewardedVideoAd", kFirstLoadDelay,
                   static_cast<float>(timeToLoadAds));
}

void AdsManager::LoadAndRequestInterstitial() {
  if (!interstitialAd || interstitialAd->is_loaded()) return;
  interstitialAd->load(sdk::AdRequest{});
}

void AdsManager::LoadAndRequestAdmobRewardedVideoAd() {
  if (!rewardBasedVideoAd || rewardBasedVideoAd->is_loaded()) return;
  rewardBasedVideoAd->load(sdk::AdRequest{}, admobRewardedVideoId);
}

// Timed only when UnityAdId is set. Until the SDK reports itself initialised a tick does nothing,
// and the next one tries again.
void AdsManager::LoadUnityAd() {
  sdk::VideoAdSdk& video = sdk::video_sdk();
  if (video.is_ready(videoZoneId) || video.is_ready(rewardVideoZoneId) || !video.is_initialized())
    return;
  video.load(videoZoneId);
  video.load(rewardVideoZoneId);
}
