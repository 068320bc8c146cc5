#pragma once

#include "platform/core/math.h"

namespace gallows {

// How loud a sound in the world is, and from which side it comes, for a listener at a
// place facing a way. Nearer than the minimum distance it plays at full volume; from
// there it falls off as the inverse of the distance, reaching silence at the maximum
// distance. Its pan follows the side it lies on, seen from above, and goes to the middle
// for a sound right on top of the listener.
struct SpatialMix {
  float gain = 1;  // 0-1
  float pan = 0;   // -1 left .. 1 right
};

// How far a sound straight to one side is panned: the other ear still hears a little.
inline constexpr float kFullSidePan = 0.85f;

SpatialMix spatial_mix(const Vec3& source, const Vec3& listener, const Vec3& listener_right,
                       float min_distance, float max_distance);

}  // namespace gallows
