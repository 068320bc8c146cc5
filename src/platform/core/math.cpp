#include "platform/core/math.h"

#include <cmath>

namespace gallows {
namespace {

float wrap_degrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  // Values a hair under 360 after rounding read as 0, like a freshly set angle.
  if (wrapped >= 359.9999f) wrapped = 0;
  return wrapped;
}

}  // namespace

Quat quat_from_euler(const Vec3& degrees) {
  const Vec3 r = glm::radians(degrees);
  const Quat qx = glm::angleAxis(r.x, kRight);
  const Quat qy = glm::angleAxis(r.y, kUp);
  const Quat qz = glm::angleAxis(r.z, kForward);
  return glm::normalize(qy * qx * qz);
}

Vec3 euler_from_quat(const Quat& q) {
  // glm matrices are column-major: m[column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float r12 = m[2][1];
  const float sx = glm::clamp(-r12, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: Y and Z turn about the same axis, so put it all in Y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {wrap_degrees(glm::degrees(x)), wrap_degrees(glm::degrees(y)),
          wrap_degrees(glm::degrees(z))};
}

Quat look_rotation(const Vec3& forward, const Vec3& up) {
  const float length = glm::length(forward);
  if (length < 1e-6f) return Quat(1, 0, 0, 0);
  const Vec3 f = forward / length;
  Vec3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) {
    // Forward is parallel to up: any right vector perpendicular to forward will do.
    r = glm::cross(std::abs(f.x) < 0.9f ? kRight : kForward, f);
    r = glm::cross(f, r);
  }
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m;
  m[0] = r;
  m[1] = u;
  m[2] = f;
  return glm::normalize(glm::quat_cast(m));
}

}  // namespace gallows
