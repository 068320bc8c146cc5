#include "ads/ads_manager_consumers.h"

#include <string_view>

#include "platform/core/engine.h"
#include "platform/data/action_binding.h"
#include "platform/data/registry.h"

namespace game::ads {
namespace {

struct Consumer {
  std::string_view video_state;
  std::string_view type;
  std::string_view action;
};

// Found by their registered names, so the ad components need not know the screens.
constexpr Consumer kConsumers[] = {
    {"SkipPanel", "Level_Manger", "OnSkipAfterRewardVideo"},
    {"Skipvideo", "MainMenuTimelineManager", "SetMainTimeline"},
};

// The first live component of the type in hierarchy order, the way the screen's own
// static instance would name it.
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

bool hand_reward_to_consumer(const std::string& videoState) {
  for (const Consumer& consumer : kConsumers) {
    if (videoState != consumer.video_state) continue;
    gallows::GameObject* holder = holder_of(consumer.type);
    if (!holder) return false;
    gallows::call_action(*holder, std::string(consumer.type), std::string(consumer.action), {});
    return true;
  }
  return false;
}

}  // namespace game::ads
