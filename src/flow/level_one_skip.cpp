#include "flow/level_one_skip.h"

#include "ads/ads_manager.h"
#include "flow/guimanager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/type_builder.h"
#include "progress/keys.h"

GALLOWS_REGISTER(LevelOneSkip) {
  type.action("FirstLevelSkip", &LevelOneSkip::FirstLevelSkip);
}

namespace {

namespace keys = game::keys;
// What "IfFistTime" holds once the skip has been used.
constexpr int kSkipUsed = 3;
constexpr int kFirstDay = 1;

}  // namespace

void LevelOneSkip::FirstLevelSkip() {
  if (AdsManager* ads = AdsManager::Instance.get()) {
    ads->ShowRewardedVideoAd(
        RewardedAdnetwork::UnityRewardedVideoOrAdmobRewardedVideoOrRewardedInterstitial);
  } else {
    gallows::log::warn("LevelOneSkip: there is no ad manager to show the video");
  }

  gallows::SettingsStore& prefs = gallows::prefs();
  if (prefs.get_int(keys::kIfFistTime, 0) != 0) return;
  prefs.set_int(keys::kIfFistTime, kSkipUsed);
  // Only the intro is skipped: a player who has got further keeps every day he unlocked.
  if (prefs.get_int(keys::kUnlockLevel) == 0) prefs.set_int(keys::kUnlockLevel, kFirstDay);
  Guimanager::instance->ResetLevelButtons();
}
