// The ad manager's show paths, the rewarded-video hand-over and the banner operations.
#include "ads/ads_manager.h"
#include "ads/ads_manager_consumers.h"
#include "platform/core/engine.h"
#include "platform/packages/ads/ad_simulation.h"

namespace sdk = gallows::ads;

namespace {

// False for a null pointer too, as there is no interstitial until InitializeAdmobInterstitialAd()
// has run with an id.
bool loaded(const std::shared_ptr<sdk::InterstitialAd>& ad) {
  return ad && ad->is_loaded();
}

}  // namespace

// A request that finds nothing ready is dropped: nothing shows, nothing is queued and the caller
// is not told.
void AdsManager::ShowInterstitialAd(InterstitialAdnetwork adNetwork) {
  sdk::VideoAdSdk& video = sdk::video_sdk();
  switch (adNetwork) {
    case InterstitialAdnetwork::AdmobInterstitial:
      if (loaded(interstitialAd)) interstitialAd->show();
      break;
    case InterstitialAdnetwork::UnityVideo:
      if (video.is_initialized() && video.is_ready(videoZoneId)) video.show(videoZoneId);
      break;
    case InterstitialAdnetwork::UnityVideoOrAdmobInterstitial:
      // The video goes first and the interstitial is only the fallback. With both ready, the
      // interstitial stays loaded for a later call.
      if (video.is_ready(videoZoneId)) {
        video.show(videoZoneId);
      } else if (loaded(interstitialAd)) {
        interstitialAd->show();
      }
      break;
  }
}

// The two networks report back differently: the video network through the callback given to
// show(), the primary one through the on_rewarded and on_closed handlers attached at set-up.
void AdsManager::ShowRewardedVideoAd(RewardedAdnetwork adNetwork) {
  sdk::VideoAdSdk& video = sdk::video_sdk();
  const bool video_ready = video.is_initialized() && video.is_ready(rewardVideoZoneId);
  const bool primary_ready = rewardBasedVideoAd && rewardBasedVideoAd->is_loaded();
  switch (adNetwork) {
    case RewardedAdnetwork::UnityRewardedVideoOrAdmobRewardedVideoOrRewardedInterstitial:
      if (video_ready) {
        // The result may come when the manager is already gone, so the callback holds it weakly,
        // as bind_handler does.
        gallows::Ref<AdsManager> self = this;
        video.show(rewardVideoZoneId, sdk::ShowOptions{[self](sdk::ShowResult result) {
                     AdsManager* manager = self.get();
                     if (!manager || manager->being_destroyed()) return;
                     gallows::engine().guarded(*manager, "HandleShowResult",
                                               [&] { manager->HandleShowResult(result); });
                   }});
      } else if (primary_ready) {
        rewardBasedVideoAd->show();
      }
      break;
    case RewardedAdnetwork::AdmobRewardedVideo:
      if (primary_ready) rewardBasedVideoAd->show();
      break;
    case RewardedAdnetwork::UnityRewardedVideo:
      // Without a result handler: nothing is rewarded.
      if (video_ready) video.show(rewardVideoZoneId);
      break;
    case RewardedAdnetwork::AdmobRewardedInterstitial:
      break;
  }
}

// Rewards from both networks end here. The asking screen must have written videoState beforehand:
// "SkipPanel", for example, calls OnSkipAfterRewardVideo on the Level_Manger.
void AdsManager::RewardDispatch() {
  // Both reward types lead here; the type changes nothing.
  game::ads::hand_reward_to_consumer(videoState);
  // Records that a video was rewarded, not that a consumer was found.
  rewardComplete = true;
}

void AdsManager::HandleShowResult(sdk::ShowResult result) {
  if (result != sdk::ShowResult::kFinished) return;
  RewardDispatch();
  gallows::log::info("Video completed. User rewarded  credits.");
}

// Only notes that a reward is due; AfterCall() hands it over once the advert has closed. The
// reward's own contents are not used.
void AdsManager::HandleUserEarnedReward(const sdk::Reward&) {
  rewardchecking = true;
  gallows::log::info("HandleRewardedAdRewarded event received. Give Reward To User");
}

void AdsManager::HandleRewardedAdClosed() {
  gallows::engine().set_time_scale(1);
  start_sequence(AfterCall(), "AfterCall");
  LoadAndRequestAdmobRewardedVideoAd();
  gallows::log::info("HandleRewardedAdClosed event received");
}

gallows::Sequence AdsManager::AfterCall() {
  co_await gallows::seconds(0.15);
  // True if the reward event came before the close or during the wait: one that arrives 0.1 s
  // after closing still counts. A video closed without that event leaves this false and rewards
  // nobody.
  if (rewardchecking) {
    RewardDispatch();
    // Cleared so that the next video, if closed without a reward, does not pay out for this one.
    rewardchecking = false;
  }
}

void AdsManager::ChangeBannerPosition(BannerPosition position) {
  // A request made too early is dropped, not stored. selectedBannerPosition stays unchanged as
  // well, so a rebuilt banner starts at the configured edge again.
  if (!bannerisloaded || !bannerAd) return;
  bannerAd->set_position(ad_position_of(position));
}

void AdsManager::ShowBanner() {
  if (bannerAd) bannerAd->show();
}

void AdsManager::HideBanner() {
  if (bannerAd) bannerAd->hide();
}

void AdsManager::DestroyBanner() {
  if (bannerAd) bannerAd->destroy();
}

void AdsManager::HandleOnBannerAdLoaded() {
  bannerisloaded = true;
  gallows::log::info("HandleOnBannerAdLoaded event received... Banner Is Loaded...");
}

void AdsManager::HandleOnBannerAdFailedToLoad(const std::string& message) {
  bannerisloaded = false;
  gallows::log::info("HandleOnBannerAdFailedToLoad event received with message: {}", message);
}

void AdsManager::HandleOnInterstitialAdLoaded() {
  gallows::log::info("HandleOnInterstitialAdLoaded event received... Interstitial Ad Loaded...");
}

void AdsManager::HandleOnInterstitialAdFailedToLoad(const std::string& message) {
  gallows::log::info("HandleOnInterstitialAdFailedToLoad event received with message: {}", message);
}

void AdsManager::HandleOnInterstitialAdClosed() {
  gallows::log::info("HandleOnInterstitialAdClosed event received");
  // Asks for the next advert at once instead of waiting for the repeating loader's tick.
  if (interstitialAd) LoadAndRequestInterstitial();
}

void AdsManager::HandleRewardedAdLoaded() {
  gallows::log::info("HandleRewardedAdLoaded event received");
}

// There is no retry here: the repeating loader asks again on its next tick while the device is
// online.
void AdsManager::HandleRewardedAdFailedToLoad(const std::string& message) {
  gallows::log::info("HandleRewardedAdFailedToLoad event received with message: {}", message);
}
