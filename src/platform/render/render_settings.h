#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace gallows {

// The air and light of a place: the ambient light every surface gets, the colour a
// camera clearing to its skybox shows, and linear fog between two distances from the
// camera. The most recently switched-on settings hold; with none, the renderer's own
// defaults do. Each day of a level carries its own, switched on with the day.
class RenderSettings : public Component {
 public:
  Color ambient_light{0.28f, 0.28f, 0.28f, 1};
  Color sky_color{0.52f, 0.62f, 0.74f, 1};
  bool fog = false;
  Color fog_color{0.6f, 0.65f, 0.7f, 1};
  float fog_start_distance = 30;
  float fog_end_distance = 120;

  void on_enable() override;
  void on_disable() override;

  // The settings that hold now, or nullptr.
  static const RenderSettings* current();
};

}  // namespace gallows
