/*
 * Combines a control's own flag with the canvas group effects at its object, which are looked up
 * only while that flag is set.
 */
#include "platform/ui/selectable.h"

#include "platform/data/type_builder.h"
#include "platform/ui/canvas_group.h"

namespace gallows {

bool Selectable::is_interactable() const {
  return interactable && !group_effects_at(game_object()).not_interactable;
}

GALLOWS_REGISTER(Selectable) {
  type.field("interactable", &Selectable::interactable);
}

}  // namespace gallows
