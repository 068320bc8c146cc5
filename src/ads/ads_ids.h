#pragma once

#include <memory>
#include <string>

#include "ads/ad_networks.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/packages/ads/primary_ad_sdk.h"
#include "platform/packages/ads/video_ad_sdk.h"

// An older, simpler ad component beside the ad manager: it serves the same two networks
// with fixed choices from UI actions, and sets itself up when its scene starts.
class AdsIds : public gallows::Component {
 public:
  // "SkipPanel" or "Skipvideo": who a finished video-network rewarded video rewards.
  std::string videoState;
  std::string UnityAdsId;
  std::string AdmobAppId;
  std::string AdmobBannerId;
  std::string AdmobInterstitialId;
  std::string AdmobRewardedVideoId;
  bool UseAdmobBannerAtTop = false;
  bool UseAdmobBannerAtBottom = false;
  bool UseAdmobRewardedVideo = false;
  std::shared_ptr<gallows::ads::BannerView> bannerView;
  std::shared_ptr<gallows::ads::InterstitialAd> interstitialAd;
  std::shared_ptr<gallows::ads::RewardBasedVideoAd> rewardBasedVideoAd;
  static inline const std::string ZoneId = "rewardedVideo";
  static inline gallows::Ref<AdsIds> Instance;
  bool rewardComplete = false;

  void awake() override;
  void start() override;

  void InitializeAdmobInterstitial();
  void LoadAndRequestInterstitial();
  void InitializeUnityAd();
  void InitializeAdmobRewardedVideo();

  // UI actions.
  void ShowAdmobInterstitial();
  void ShowAdmobFB();
  void ShowUnityAd();
  void ShowUnityAdmob();
  void ShowRewardedVideoAdmob();
  void UnityRewardedvideo();
  void ShowBanner();
  void HideBanner();
  void DistoryBanner();
  void ChangeBannerPosition(BannerPosition position);

  // SDK events.
  void HandleShowResult(gallows::ads::ShowResult result);
  void HandleOnAdClosed();
  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleUserEarnedReward(const gallows::ads::Reward& reward);
  void HandleRewardedAdClosed();

  std::string zone_id() const { return ZoneId; }

 private:
  bool rewarded_handlers_attached_ = false;
};
