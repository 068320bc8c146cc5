#pragma once

#include <cstdint>

namespace gallows {

// The frame's clock. Game (scaled) time stretches with the global time scale; real
// (unscaled) time does not.
struct Time {
  float delta_time = 0;  // scaled; the fixed step inside physics steps
  float unscaled_delta_time = 0;
  double time = 0;  // scaled time since start
  double unscaled_time = 0;
  float time_scale = 1;
  float fixed_delta_time = 0.02f;
  float maximum_delta_time = 1.0f / 3.0f;
  uint64_t frame_count = 0;
  bool in_fixed_step = false;
};

}  // namespace gallows
