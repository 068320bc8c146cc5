#pragma once

#include "platform/core/component.h"

namespace gallows {

// Pulses by a repeating invocation of its own action, and stops itself after
// `maxPulses` (0: never).
class DemoBeacon : public Component {
 public:
  float firstDelay = 0.25f;
  float period = 0.5f;
  int maxPulses = 0;
  bool pulseOnStart = true;
  int pulses = 0;

  void start() override;

  void Pulse();
  void StartPulsing();
  void StopPulsing();
  void SetPulsing(bool on);
  bool pulsing() const { return is_invoking("Pulse"); }
};

}  // namespace gallows
