#include "platform/core/random.h"

namespace gallows {

int Random::range(int min, int max_exclusive) {
  if (max_exclusive <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max_exclusive) - min);
  // Rejection keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t draw;
  do {
    draw = engine_();
  } while (draw >= limit);
  return static_cast<int>(min + static_cast<int64_t>(draw % span));
}

float Random::value() {
  // 24 random bits over 2^24 - 1 steps reach both 0 and 1 exactly.
  constexpr uint64_t kSteps = (1u << 24) - 1;
  return static_cast<float>(static_cast<double>(engine_() >> 40) / static_cast<double>(kSteps));
}

float Random::range(float min, float max) {
  return min + (max - min) * value();
}

}  // namespace gallows
