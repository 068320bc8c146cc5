/*
 * Registers the data fields a text adds to Graphic; the data name fontSize maps to the member
 * font_size.
 */
#include "platform/ui/text.h"

#include "platform/data/type_builder.h"

namespace gallows {

GALLOWS_REGISTER(Text) {
  type.base("Graphic")
      .field("text", &Text::text)
      .field("font", &Text::font)
      .field("fontSize", &Text::font_size)
      .field("alignment", &Text::alignment);
}

}  // namespace gallows
