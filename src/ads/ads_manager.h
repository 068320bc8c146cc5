#pragma once

#include <memory>
#include <string>

#include "ads/ad_networks.h"
#include "ads/ads_calls.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"
#include "platform/packages/ads/primary_ad_sdk.h"
#include "platform/packages/ads/video_ad_sdk.h"

// The game's one ad service: a single instance that survives every scene change and
// serves banners, interstitials and rewarded videos from the primary network, and the
// "video" and "rewardedVideo" placements from the video network. It initialises the
// networks whenever the device comes online, keeps the adverts preloaded with repeating
// load requests, and hands a watched rewarded video to the screen named in `videoState`.
class AdsManager : public gallows::Component, public game::ads::AdService {
 public:
  // The unit ids the primary network publishes for testing.
  static inline const std::string kTestBannerId = "ca-app-pub-3940256099942544/6300978111";
  static inline const std::string kTestInterstitialId = "ca-app-pub-3940256099942544/1033173712";
  static inline const std::string kTestRewardedVideoId = "ca-app-pub-3940256099942544/5224354917";
  static inline const std::string kTestRewardedInterstitialId =
      "ca-app-pub-3940256099942544/5354046379";

  static inline gallows::Ref<AdsManager> Instance;
  // "SkipPanel" or "Skipvideo": written by the screen that asks for a rewarded video.
  std::string videoState;
  std::string admobAppId;
  std::string admobBannerId;
  std::string admobInterstitialId;
  std::string admobRewardedVideoId;
  bool useRewardedInterstitialAd = false;
  std::string admobRewardedInterstitialId;
  BannerType selectedBannerType = BannerType::AdaptiveBanner;
  BannerPosition selectedBannerPosition = BannerPosition::Top;
  RewardAdType currentRewardAdType = RewardAdType::FixedCoins;
  std::shared_ptr<gallows::ads::BannerView> bannerAd;
  std::shared_ptr<gallows::ads::InterstitialAd> interstitialAd;
  std::shared_ptr<gallows::ads::RewardBasedVideoAd> rewardBasedVideoAd;
  std::string UnityAdId;  // empty: the video network is not used
  static inline const std::string videoZoneId = "video";
  static inline const std::string rewardVideoZoneId = "rewardedVideo";
  int timeToLoadAds = 3;
  static inline bool isNetConnected = false;
  bool testMode = false;
  bool isAdsInitialized = false;
  static inline bool bannerisloaded = false;
  bool rewardComplete = false;
  bool rewardchecking = false;

  void awake() override;
  void start() override;
  void update() override;

  // Initialisation of each advert kind.
  void InitialzeAdmobBannerAd();
  void InitializeAdmobInterstitialAd();
  void InitializeAdmobRewardedVideoAd();

  // The repeating loaders.
  void LoadAndRequestInterstitial();
  void LoadAndRequestAdmobRewardedVideoAd();
  void LoadUnityAd();

  // Showing.
  void ShowInterstitialAd(InterstitialAdnetwork adNetwork) override;
  void ShowRewardedVideoAd(RewardedAdnetwork adNetwork);

  // The banner.
  void ChangeBannerPosition(BannerPosition position) override;
  void ShowBanner();
  void HideBanner() override;
  void DestroyBanner();

  // SDK events.
  void HandleOnBannerAdLoaded();
  void HandleOnBannerAdFailedToLoad(const std::string& message);
  void HandleOnInterstitialAdLoaded();
  void HandleOnInterstitialAdFailedToLoad(const std::string& message);
  void HandleOnInterstitialAdClosed();
  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleUserEarnedReward(const gallows::ads::Reward& reward);
  void HandleRewardedAdClosed();
  void HandleShowResult(gallows::ads::ShowResult result);

  // Waits 0.15 s after a rewarded video closed for its reward to have arrived.
  gallows::Sequence AfterCall();

  std::string video_zone_id() const { return videoZoneId; }
  std::string reward_video_zone_id() const { return rewardVideoZoneId; }

 private:
  void RewardDispatch();
};

// The primary network's anchor for one of the game's banner positions.
gallows::ads::AdPosition ad_position_of(BannerPosition position);
