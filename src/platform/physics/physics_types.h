#pragma once

#include <cstdint>

namespace gallows {

// Layer masks: bit n stands for layer n (0-31), the layer of a collider's object.
inline constexpr uint32_t kAllLayers = 0xffffffffu;
// Pointer picking skips objects on this layer, as the editor's "Ignore Raycast" layer.
inline constexpr int kIgnoreRaycastLayer = 2;

constexpr uint32_t layer_bit(int layer) {
  return 1u << static_cast<uint32_t>(layer & 31);
}

// Whether a query reports trigger volumes and sensors.
enum class QueryTriggers { kCollide, kIgnore };

// How a force or torque given to a rigid body is applied.
enum class ForceMode {
  kForce,           // continuous, in mass units per second squared
  kAcceleration,    // continuous, regardless of mass
  kImpulse,         // at once, in mass units per second
  kVelocityChange,  // at once, regardless of mass
};

}  // namespace gallows
