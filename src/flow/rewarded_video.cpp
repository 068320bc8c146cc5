/*
 * Asks both video sources, either of which is enough; a null primary ad counts as not loaded.
 */
#include "flow/rewarded_video.h"

#include "ads/ads_manager.h"
#include "platform/packages/ads/ad_simulation.h"

namespace game::flow {

bool rewarded_video_ready(const AdsManager& ads) {
  const bool primary_loaded = ads.rewardBasedVideoAd && ads.rewardBasedVideoAd->is_loaded();
  return gallows::ads::video_sdk().is_ready() || primary_loaded;
}

}  // namespace game::flow
