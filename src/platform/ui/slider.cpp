/*
 * Stores slider and scrollbar numbers through clamp_unit, so 1.7 is kept as 1 and not-a-number as
 * 0.
 */
#include "platform/ui/slider.h"

#include "platform/data/type_builder.h"
#include "platform/ui/unit_interval.h"

namespace gallows {

void Slider::set_value(float value) {
  value_ = clamp_unit(value);
}
void Scrollbar::set_value(float value) {
  value_ = clamp_unit(value);
}
void Scrollbar::set_size(float size) {
  size_ = clamp_unit(size);
}

// Registered as a property, not a field, so that writes by name also go through the clamping
// setter.
GALLOWS_REGISTER(Slider) {
  type.base("Selectable").property("value", &Slider::value, &Slider::set_value);
}

GALLOWS_REGISTER(Scrollbar) {
  type.base("Selectable")
      .property("value", &Scrollbar::value, &Scrollbar::set_value)
      .property("size", &Scrollbar::size, &Scrollbar::set_size);
}

}  // namespace gallows
