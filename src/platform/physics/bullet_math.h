/*
 * Converts vectors, rotations and poses between glm and Bullet, casting to float on the way back
 * because btScalar may be double.
 */
#pragma once

// Conversions between the engine's glm types and Bullet's. Internal to the physics module.
#include <btBulletDynamicsCommon.h>

#include "platform/core/math.h"

namespace gallows::physics_detail {

inline btVector3 to_bt(const Vec3& v) {
  return {v.x, v.y, v.z};
}
inline Vec3 to_glm(const btVector3& v) {
  return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline btQuaternion to_bt(const Quat& q) {
  return {q.x, q.y, q.z, q.w};
}
// Quat takes w first while btQuaternion takes it last: Bullet's (0, 0, 0, 1) becomes Quat(1, 0, 0,
// 0).
inline Quat to_glm(const btQuaternion& q) {
  return Quat(static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()),
              static_cast<float>(q.z()));
}
inline btTransform to_bt(const Vec3& position, const Quat& rotation) {
  return btTransform(to_bt(glm::normalize(rotation)), to_bt(position));
}

}  // namespace gallows::physics_detail
