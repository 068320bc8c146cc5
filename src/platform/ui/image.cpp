/*
 * Clamps an image's fill amount and registers its members by name on top of those of Graphic.
 */
#include "platform/ui/image.h"

#include "platform/data/type_builder.h"
#include "platform/ui/unit_interval.h"

namespace gallows {

void Image::set_fill_amount(float amount) {
  fill_amount_ = clamp_unit(amount);
}

GALLOWS_REGISTER(Image) {
  // fillAmount is a property rather than a field, so writes by name are clamped too.
  type.base("Graphic")
      .field("sprite", &Image::sprite)
      .field("type", &Image::type)
      .property("fillAmount", &Image::fill_amount, &Image::set_fill_amount)
      .field("fillMethod", &Image::fill_method)
      .field("fillOrigin", &Image::fill_origin)
      .field("fillClockwise", &Image::fill_clockwise)
      .field("preserveAspect", &Image::preserve_aspect);
}

}  // namespace gallows
