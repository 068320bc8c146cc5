#include "ads/ad_reward_standins.h"

#include "platform/data/type_builder.h"

GALLOWS_REGISTER(AdTestLevelManager) {
  type.action("OnSkipAfterRewardVideo", &AdTestLevelManager::OnSkipAfterRewardVideo);
}

GALLOWS_REGISTER(AdTestMenuTimeline) {
  type.action("SetMainTimeline", &AdTestMenuTimeline::SetMainTimeline);
}
