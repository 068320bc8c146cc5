#pragma once

#include <string>

#include "platform/core/component.h"

namespace gallows {

// Counts down in game time with a timed sequence and reports when it is done.
class DemoCountdown : public Component {
 public:
  std::string label = "Countdown";
  int steps = 3;
  float interval = 0.5f;
  bool beginOnStart = true;
  int remaining = 0;
  bool finished = false;

  void start() override;

  // Starts over from `steps`, ending a countdown already under way.
  void Begin();
  void Cancel();

 private:
  Sequence count_down();
};

}  // namespace gallows
