/*
 * Registers AdsManager's settings, state flags and callable methods under text names, so that they
 * can be reached without a C++ reference to the member. The manager depends on this itself: its
 * set-up passes names such as "LoadUnityAd" to invoke_repeating. The advert objects, the SDK event
 * handlers and AfterCall() are not registered.
 */
#include "ads/ads_manager.h"
#include "platform/data/type_builder.h"

GALLOWS_REGISTER(AdsManager) {
  // The names of the three loaders have to stay equal to the strings in ads_manager.cpp, or their
  // timers find nothing to call. Instance, isNetConnected and bannerisloaded are static, so they
  // hold one value whichever manager they are read through. The two zone ids are constants, which
  // is why they go through getters as read-only.
  type.field("Instance", &AdsManager::Instance)
      .field("videoState", &AdsManager::videoState)
      .field("admobAppId", &AdsManager::admobAppId)
      .field("admobBannerId", &AdsManager::admobBannerId)
      .field("admobInterstitialId", &AdsManager::admobInterstitialId)
      .field("admobRewardedVideoId", &AdsManager::admobRewardedVideoId)
      .field("useRewardedInterstitialAd", &AdsManager::useRewardedInterstitialAd)
      .field("admobRewardedInterstitialId", &AdsManager::admobRewardedInterstitialId)
      .field("selectedBannerType", &AdsManager::selectedBannerType)
      .field("selectedBannerPosition", &AdsManager::selectedBannerPosition)
      .field("currentRewardAdType", &AdsManager::currentRewardAdType)
      .field("UnityAdId", &AdsManager::UnityAdId)
      .read_only("videoZoneId", &AdsManager::video_zone_id)
      .read_only("rewardVideoZoneId", &AdsManager::reward_video_zone_id)
      .field("timeToLoadAds", &AdsManager::timeToLoadAds)
      .field("isNetConnected", &AdsManager::isNetConnected)
      .field("testMode", &AdsManager::testMode)
      .field("isAdsInitialized", &AdsManager::isAdsInitialized)
      .field("bannerisloaded", &AdsManager::bannerisloaded)
      .field("rewardComplete", &AdsManager::rewardComplete)
      .field("rewardchecking", &AdsManager::rewardchecking)
      .action("InitialzeAdmobBannerAd", &AdsManager::InitialzeAdmobBannerAd)
      .action("InitializeAdmobInterstitialAd", &AdsManager::InitializeAdmobInterstitialAd)
      .action("InitializeAdmobRewardedVideoAd", &AdsManager::InitializeAdmobRewardedVideoAd)
      .action("LoadAndRequestInterstitial", &AdsManager::LoadAndRequestInterstitial)
      .action("LoadAndRequestAdmobRewardedVideoAd",
              &AdsManager::LoadAndRequestAdmobRewardedVideoAd)
      .action("LoadUnityAd", &AdsManager::LoadUnityAd)
      .action("ShowInterstitialAd", &AdsManager::ShowInterstitialAd)
      .action("ShowRewardedVideoAd", &AdsManager::ShowRewardedVideoAd)
      .action("ChangeBannerPosition", &AdsManager::ChangeBannerPosition)
      .action("ShowBanner", &AdsManager::ShowBanner)
      .action("HideBanner", &AdsManager::HideBanner)
      .action("DestroyBanner", &AdsManager::DestroyBanner);
}
