#pragma once

class AdsManager;

namespace game::flow {

// Whether a rewarded video can be shown now: the video network's default placement is
// ready, or the primary network's rewarded video has loaded. The screens test this before
// asking for one, and take their own no-video path otherwise.
bool rewarded_video_ready(const AdsManager& ads);

}  // namespace game::flow
