/*
 * Animates the colour of a light on the same object, either as a smooth swing or as sudden flips.
 * Both components take the light and its present colour in start, so a baseColor set beforehand is
 * replaced, and update then moves between that colour and distortColor. The colour on the light
 * itself decides when to turn round or which colour comes next.
 */
#include "effects/lights.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/data/type_builder.h"

GALLOWS_REGISTER(lerpedLight) {
  type.field("distortColor", &lerpedLight::distortColor)
      .field("baseColor", &lerpedLight::baseColor)
      .field("blinkFrequency", &lerpedLight::blinkFrequency)
      .field("lerper", &lerpedLight::lerper)
      .field("myLight", &lerpedLight::myLight)
      .field("direction", &lerpedLight::direction);
}

GALLOWS_REGISTER(distortedLight) {
  type.field("distortColor", &distortedLight::distortColor)
      .field("baseColor", &distortedLight::baseColor)
      .field("blinkFrequency", &distortedLight::blinkFrequency)
      .field("blinkIterator", &distortedLight::blinkIterator)
      .field("myLight", &distortedLight::myLight);
}

namespace game::effects {

bool nearly_equal(const gallows::Color& a, const gallows::Color& b) {
  // Compared with the squared distance, which saves a square root: 1e-10 stands for a distance of
  // 0.00001 across all four channels, alpha included.
  constexpr float kTinySquared = 1e-10f;
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < kTinySquared;
}

gallows::Color blend_clamped(const gallows::Color& from, const gallows::Color& to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace game::effects

void lerpedLight::start() {
  myLight = get_component<gallows::Light>();
  baseColor = myLight->color;
}

void lerpedLight::update() {
  // With blinkFrequency 1 and frames of 0.02 seconds, lerper moves by 0.02, so one way takes about
  // 50 updates.
  const float step = blinkFrequency * gallows::game_time().delta_time;
  if (direction > 0) lerper += step;
  if (direction < 0) lerper -= step;
  gallows::Light& light = *myLight;
  // lerper may run slightly past 0 or 1. The blend clamps it, so the light still lands on an end
  // colour and the tests below can see the arrival.
  light.color = game::effects::blend_clamped(baseColor, distortColor, lerper);
  if (game::effects::nearly_equal(light.color, distortColor)) direction = -1;
  // Tested last, so when both colours are the same the direction ends up as 1.
  if (game::effects::nearly_equal(light.color, baseColor)) direction = 1;
}

void distortedLight::start() {
  myLight = get_component<gallows::Light>();
  baseColor = myLight->color;
}

void distortedLight::update() {
  blinkIterator += gallows::game_time().delta_time;
  if (blinkIterator < blinkFrequency) return;
  // The timer restarts part of the way along instead of at 0, which makes the waits uneven. With
  // blinkFrequency 1 and a draw of 0.6 it restarts at 0.3, and the next flip comes 0.7 seconds
  // later.
  blinkIterator = gallows::engine().random().range(0.0f, blinkFrequency) * 0.5f;
  gallows::Light& light = *myLight;
  // No flag records the current state: a light showing anything other than distortColor goes to
  // distortColor next.
  light.color = game::effects::nearly_equal(light.color, distortColor) ? baseColor : distortColor;
}
