/*
 * Counts frames until more than updateInterval seconds have passed, turns the count into text and
 * starts a new count. The text is kept between counts, and late_update draws it every frame.
 */
#include "effects/show_fps.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/data/type_builder.h"
#include "platform/render/labels.h"
#include "progress/formatting.h"

GALLOWS_REGISTER(ShowFps) {
  type.field("frames", &ShowFps::frames)
      .field("timeNow", &ShowFps::timeNow)
      .field("updateInterval", &ShowFps::updateInterval)
      .field("lastInterval", &ShowFps::lastInterval)
      .field("fps", &ShowFps::fps)
      .field("fpsText", &ShowFps::fpsText);
}

namespace {

float real_now() {
  // Unscaled time keeps the reading true when the game's time scale is changed.
  return static_cast<float>(gallows::game_time().unscaled_time);
}

}  // namespace

void ShowFps::start() {
  lastInterval = real_now();
  frames = 0;
}

void ShowFps::update() {
  ++frames;
  timeNow = real_now();
  if (timeNow <= lastInterval + updateInterval) return;
  // Divides by the time that really passed, which is a little more than the interval: 16 frames in
  // 0.256 seconds give 62.5 fps and 16 ms.
  fps = static_cast<float>(frames) / (timeNow - lastInterval);
  // The lower bound keeps the divisor above zero.
  const double milliseconds = 1000.0 / std::max(fps, 0.00001f);
  fpsText = game::format::up_to_four_decimals_half_away(milliseconds) + " ms\n" +
            game::format::up_to_one_decimal_half_away(fps) + " fps";
  frames = 0;
  lastInterval = timeNow;
}

void ShowFps::late_update() {
  gallows::draw_label(10, 10, 400, 40, fpsText);
}
