#pragma once

#include <algorithm>
#include <cmath>

namespace gallows {

// Fill amounts, slider values and alphas live in 0-1. Not-a-number reads 0, so a bad
// computation shows an empty bar rather than poisoning everything drawn from it.
inline float clamp_unit(float value) {
  return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

}  // namespace gallows
