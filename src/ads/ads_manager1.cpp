/*
 * Turns two button actions into ShowInterstitialAd calls with a fixed network each.
 * AdsManager::Instance is used unchecked, so a manager must already have run its awake().
 */
#include "ads/ads_manager1.h"

#include "ads/ads_manager.h"
#include "platform/data/type_builder.h"

GALLOWS_REGISTER(AdsManager1) {
  type.field("Instance", &AdsManager1::Instance)
      .action("ShowUnityAd", &AdsManager1::ShowUnityAd)
      .action("ShowAdmobInterstritial", &AdsManager1::ShowAdmobInterstritial);
}

void AdsManager1::start() {
  Instance = this;
}

void AdsManager1::ShowUnityAd() {
  AdsManager::Instance->ShowInterstitialAd(InterstitialAdnetwork::UnityVideo);
}

void AdsManager1::ShowAdmobInterstritial() {
  AdsManager::Instance->ShowInterstitialAd(InterstitialAdnetwork::AdmobInterstitial);
}
