/*
 * Enters a place's settings in the drawable lists while they are enabled, and lets callers ask
 * which settings hold now. The choice between several enabled settings is left to the lists.
 */
#include "platform/render/render_settings.h"

#include "platform/data/type_builder.h"
#include "platform/render/drawables.h"

namespace gallows {

void RenderSettings::on_enable() {
  if (Drawables* lists = drawables()) lists->add(this);
}

void RenderSettings::on_disable() {
  if (Drawables* lists = drawables()) lists->remove(this);
}

// Null covers two cases, no lists at all and no settings in force, so callers need a fallback for
// both.
const RenderSettings* RenderSettings::current() {
  const Drawables* lists = drawables();
  return lists ? lists->settings() : nullptr;
}

GALLOWS_REGISTER(RenderSettings) {
  type.property("enabled", &Component::enabled, &Component::set_enabled)
      .field("ambientLight", &RenderSettings::ambient_light)
      .field("skyColor", &RenderSettings::sky_color)
      .field("fog", &RenderSettings::fog)
      .field("fogColor", &RenderSettings::fog_color)
      .field("fogStartDistance", &RenderSettings::fog_start_distance)
      .field("fogEndDistance", &RenderSettings::fog_end_distance);
}

}  // namespace gallows
