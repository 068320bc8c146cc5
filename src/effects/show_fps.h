#pragma once

#include <string>

#include "platform/core/component.h"

// The frame-rate counter in the corner: the frame time and the rate, measured in real
// time over `updateInterval` seconds.
class ShowFps : public gallows::Component {
 public:
  int frames = 0;
  float timeNow = 0;
  float updateInterval = 0.25f;
  float lastInterval = 0;
  float fps = 0;
  std::string fpsText;

  void start() override;
  void update() override;
  void late_update() override;  // the label, redrawn every frame
};
