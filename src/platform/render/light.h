#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace gallows {

enum class LightType { kDirectional, kPoint, kSpot };

template <class E>
struct EnumNames;
template <>
struct EnumNames<LightType> {
  static inline const std::vector<std::string> names{"Directional", "Point", "Spot"};
};

enum class LightShadows { kNone, kHard, kSoft };

template <>
struct EnumNames<LightShadows> {
  static inline const std::vector<std::string> names{"None", "Hard", "Soft"};
};

// A light source. Point and spot lights reach `range` units; spot lights open over
// `spot_angle` degrees around the object's forward axis. A directional light with
// shadows casts them from every solid mesh (when the renderer's quality allows).
class Light : public Component {
 public:
  void on_enable() override;
  void on_disable() override;

  LightType kind = LightType::kPoint;  // "type" in scene files
  Color color = Color::white();
  float intensity = 1;
  float range = 10;
  float spot_angle = 30;
  LightShadows shadows = LightShadows::kNone;
};

}  // namespace gallows
