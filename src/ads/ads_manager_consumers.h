#pragma once

#include <string>

namespace game::ads {

// Hands a completed rewarded video to the screen that asked for it, by the text the
// screen left in `videoState`: "SkipPanel" calls the level manager's
// OnSkipAfterRewardVideo, "Skipvideo" the main-menu timeline manager's SetMainTimeline.
// A consumer that the loaded scenes do not hold is not called; any other text calls
// nobody. Returns whether a consumer was called.
bool hand_reward_to_consumer(const std::string& videoState);

}  // namespace game::ads
