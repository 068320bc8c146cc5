#pragma once

#include <cstdint>
#include <random>

namespace gallows {

// The engine's one random generator; a run can seed it for repeatable play.
class Random {
 public:
  explicit Random(uint64_t seed = 0x9a110u) : engine_(seed) {}
  void seed(uint64_t seed) { engine_.seed(seed); }
  // Upper bound exclusive; an empty range returns `min`.
  int range(int min, int max_exclusive);
  // Both ends inclusive.
  float range(float min, float max);
  // In [0, 1], both ends inclusive.
  float value();

 private:
  std::mt19937_64 engine_;
};

}  // namespace gallows
