#pragma once

#include "platform/core/component.h"

// The level-select screen's offer to skip the intro by watching a rewarded video: the
// first use unlocks day 1 at once, without waiting for the video's reward.
class LevelOneSkip : public gallows::Component {
 public:
  void FirstLevelSkip();
};
