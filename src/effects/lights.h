#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/render/light.h"

// A lamp whose colour swings between its own colour and `distortColor` and back, a full
// cycle in about 2 / `blinkFrequency` seconds.
class lerpedLight : public gallows::Component {
 public:
  gallows::Color distortColor = gallows::Color::white();
  gallows::Color baseColor = gallows::Color::white();
  float blinkFrequency = 1;
  float lerper = 0;
  gallows::Ref<gallows::Light> myLight;
  int direction = 1;

  void start() override;
  void update() override;
};

// A failing lamp that flips between its own colour and `distortColor` at irregular
// moments, every 0.5 to 1 times `blinkFrequency` seconds.
class distortedLight : public gallows::Component {
 public:
  gallows::Color distortColor = gallows::Color::white();
  gallows::Color baseColor = gallows::Color::white();
  float blinkFrequency = 1;
  float blinkIterator = 0;
  gallows::Ref<gallows::Light> myLight;

  void start() override;
  void update() override;
};

namespace game::effects {

// Colours equal to within a tiny distance (float noise from blending does not count).
bool nearly_equal(const gallows::Color& a, const gallows::Color& b);
// The blend from `from` to `to` by `t`, with `t` held to 0-1.
gallows::Color blend_clamped(const gallows::Color& from, const gallows::Color& to, float t);

}  // namespace game::effects
