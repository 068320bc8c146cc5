#pragma once

#include <vector>

#include "platform/core/math.h"

namespace gallows {
class Engine;
}

namespace gallows::guards {

// How a guard finds its way from where it stands to where it is going: over the level's
// navigation mesh when the level has one, else in a straight line. A route is a list of
// corners, the start first; the walker goes from one to the next.
class Pathing {
 public:
  virtual ~Pathing() = default;
  // Fills `corners` (its capacity is reused); false when there is no way at all.
  virtual bool route(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) = 0;
};

// The way-finder of the level the engine runs.
Pathing& pathing_for(Engine& engine);

}  // namespace gallows::guards
