#include "platform/render/light.h"

#include "platform/data/type_builder.h"

namespace gallows {

GALLOWS_REGISTER(Light) {
  type.property("enabled", &Component::enabled, &Component::set_enabled)
      .field("type", &Light::kind)
      .field("color", &Light::color)
      .field("intensity", &Light::intensity)
      .field("range", &Light::range)
      .field("spotAngle", &Light::spot_angle);
}

}  // namespace gallows
