/*
 * Registers the colour and raycast flag of Graphic under their data names.
 */
#include "platform/ui/graphic.h"

#include "platform/data/type_builder.h"

namespace gallows {

GALLOWS_REGISTER(Graphic) {
  type.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycast_target);
}

}  // namespace gallows
