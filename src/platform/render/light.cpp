/*
 * Adds a light to the drawable lists on enable, takes it out on disable, and registers its fields
 * under their scene-file names. Both hooks do nothing when drawables() returns null.
 */
#include "platform/render/light.h"

#include "platform/data/type_builder.h"
#include "platform/render/drawables.h"

namespace gallows {

void Light::on_enable() {
  if (Drawables* lists = drawables()) lists->add(this);
}

void Light::on_disable() {
  if (Drawables* lists = drawables()) lists->remove(this);
}

GALLOWS_REGISTER(Light) {
  type.property("enabled", &Component::enabled, &Component::set_enabled)
      .field("type", &Light::kind)
      .field("color", &Light::color)
      .field("intensity", &Light::intensity)
      .field("range", &Light::range)
      .field("spotAngle", &Light::spot_angle)
      .field("shadows", &Light::shadows);
}

}  // namespace gallows
