#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gallows {

// World space is Y-up with +Z forward and +X right; angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
  static Color white() { return {1, 1, 1, 1}; }
  static Color black() { return {0, 0, 0, 1}; }
  static Color clear() { return {0, 0, 0, 0}; }
};

inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kRight{1, 0, 0};

// Euler angles apply Z, then X, then Y. Angles read back lie in [0, 360).
Quat quat_from_euler(const Vec3& degrees);
Vec3 euler_from_quat(const Quat& q);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
Quat look_rotation(const Vec3& forward, const Vec3& up = kUp);

}  // namespace gallows
