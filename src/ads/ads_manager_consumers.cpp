#include "ads/ads_manager_consumers.h"

#include <string_view>

#include "platform/core/engine.h"
#include "platform/data/action_binding.h"
#include "platform/data/registry.h"

namespace game::ads {
namespace {

// The first live component of the type in hierarchy order, the way the screen's own
// static instance would name it. Found by registered name, so the ad components need
// not know the screens.
gallows::GameObject* holder_of(std::string_view type) {
  gallows::GameObject* found = nullptr;
  gallows::engine().for_each_object([&](gallows::GameObject& object) {
    if (found || object.being_destroyed()) return;
    for (const auto& component : object.components()) {
      if (!component->being_destroyed() && component->type().is_a(type)) {
        found = &object;
        return;
      }
    }
  });
  return found;
}

}  // namespace

std::vector<RewardConsumer>& reward_consumers() {
  static std::vector<RewardConsumer> consumers{
      {"SkipPanel", "Level_Manger", "OnSkipAfterRewardVideo"},
      {"Skipvideo", "MainMenuTimelineManager", "SetMainTimeline"},
      {"SaveMe", "Guimanager", "SaveMeAfterRewardVideo"},
  };
  return consumers;
}

bool hand_reward_to_consumer(const std::string& videoState) {
  for (const RewardConsumer& consumer : reward_consumers()) {
    if (videoState != consumer.video_state) continue;
    gallows::GameObject* holder = holder_of(consumer.type);
    if (!holder) return false;
    // A copy: the consumer may be anything, and the table must outlive its call.
    const RewardConsumer target = consumer;
    gallows::call_action(*holder, target.type, target.action, {});
    return true;
  }
  return false;
}

}  // namespace game::ads
