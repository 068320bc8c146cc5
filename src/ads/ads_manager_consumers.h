#pragma once

#include <string>
#include <vector>

namespace game::ads {

// Who receives a completed rewarded video, by the text the asking screen left in
// `videoState`: a registered component type and its action.
struct RewardConsumer {
  std::string video_state;
  std::string type;
  std::string action;
};

// "SkipPanel": the level manager's OnSkipAfterRewardVideo; "Skipvideo": the main-menu
// timeline manager's SetMainTimeline; "SaveMe": the flow manager's SaveMeAfterRewardVideo
// (the save-me offer's video). Tests put stand-ins in their place.
std::vector<RewardConsumer>& reward_consumers();

// Hands a completed rewarded video to its consumer. A consumer that the loaded scenes do
// not hold is not called; a text that names no consumer calls nobody. Returns whether a
// consumer was called.
bool hand_reward_to_consumer(const std::string& videoState);

}  // namespace game::ads
