#pragma once

#include <string>
#include <vector>

// The choices the game passes to the ad manager. Callers pass them by number, so the
// values are fixed.

enum class BannerType { AdaptiveBanner = 0, SmartBanner = 1, NormalBanner = 2 };

enum class InterstitialAdnetwork {
  AdmobInterstitial = 0,
  UnityVideo = 1,
  UnityVideoOrAdmobInterstitial = 2,
};

enum class RewardedAdnetwork {
  AdmobRewardedVideo = 0,
  AdmobRewardedInterstitial = 1,
  UnityRewardedVideo = 2,
  UnityRewardedVideoOrAdmobRewardedVideoOrRewardedInterstitial = 3,
};

enum class RewardAdType { FixedCoins = 0, DoubleCoins = 1 };

// The primary ad network's screen anchors that the game uses.
enum class BannerPosition { Top = 0, Bottom = 1 };

namespace gallows {
template <class E>
struct EnumNames;

template <>
struct EnumNames<BannerType> {
  static inline const std::vector<std::string> names{"AdaptiveBanner", "SmartBanner",
                                                     "NormalBanner"};
};
template <>
struct EnumNames<InterstitialAdnetwork> {
  static inline const std::vector<std::string> names{"AdmobInterstitial", "UnityVideo",
                                                     "UnityVideoOrAdmobInterstitial"};
};
template <>
struct EnumNames<RewardedAdnetwork> {
  static inline const std::vector<std::string> names{
      "AdmobRewardedVideo", "AdmobRewardedInterstitial", "UnityRewardedVideo",
      "UnityRewardedVideoOrAdmobRewardedVideoOrRewardedInterstitial"};
};
template <>
struct EnumNames<RewardAdType> {
  static inline const std::vector<std::string> names{"FixedCoins", "DoubleCoins"};
};
template <>
struct EnumNames<BannerPosition> {
  static inline const std::vector<std::string> names{"Top", "Bottom"};
};
}  // namespace gallows
