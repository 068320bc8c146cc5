#pragma once

#include "platform/core/component.h"

// Stand-ins for the screens that take a completed rewarded video, registered under names
// of their own; the ad tests point the reward hand-over at them.
class AdTestLevelManager : public gallows::Component {
 public:
  static inline int skips = 0;
  void OnSkipAfterRewardVideo() { ++skips; }
};

class AdTestMenuTimeline : public gallows::Component {
 public:
  static inline int timelines = 0;
  void SetMainTimeline() { ++timelines; }
};
