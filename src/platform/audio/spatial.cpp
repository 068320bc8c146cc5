#include "platform/audio/spatial.h"

#include <algorithm>
#include <cmath>

namespace gallows {

SpatialMix spatial_mix(const Vec3& source, const Vec3& listener, const Vec3& listener_right,
                       float min_distance, float max_distance) {
  const float near = std::max(min_distance, 0.01f);
  const float far = std::max(max_distance, near);
  const Vec3 to = source - listener;
  const float distance = glm::length(to);
  SpatialMix mix;
  if (!std::isfinite(distance)) return {0, 0};
  if (distance >= far) {
    mix.gain = distance > near ? 0.0f : 1.0f;  // a maximum at the minimum keeps full volume
  } else if (distance > near) {
    const float floor = near / far;
    mix.gain = (near / distance - floor) / (1.0f - floor);
  }
  // The side, on the ground plane: a sound above or below the listener is not on a side.
  const Vec3 right{listener_right.x, 0, listener_right.z};
  const Vec3 flat{to.x, 0, to.z};
  const float flat_length = glm::length(flat);
  if (glm::length(right) > 1e-6f && flat_length > 1e-6f) {
    const float side = glm::dot(glm::normalize(right), flat / flat_length);
    const float closeness = std::min(1.0f, flat_length / near);  // on top: the middle
    mix.pan = std::clamp(side * kFullSidePan * closeness, -1.0f, 1.0f);
  }
  return mix;
}

}  // namespace gallows
