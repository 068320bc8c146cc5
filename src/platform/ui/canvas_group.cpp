/*
 * Finds which canvas groups on an object or its ancestors make it transparent, let pointers
 * through or block interaction.
 */
#include "platform/ui/canvas_group.h"

#include "platform/core/game_object.h"
#include "platform/data/type_builder.h"
#include "platform/ui/unit_interval.h"

namespace gallows {

void CanvasGroup::set_alpha(float alpha) {
  alpha_ = clamp_unit(alpha);
}

GroupEffects group_effects_at(const GameObject& object) {
  GroupEffects effects;
  // Climbs from the object to the root, so the nearest group wins. Each effect is settled
  // separately: a child with alpha 0.5 does not hide a parent with alpha 0, which becomes
  // `transparent`.
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    for (const CanvasGroup* group : t->game_object().get_components<CanvasGroup>()) {
      if (!group->enabled()) continue;
      if (!effects.transparent && group->alpha() <= 0) effects.transparent = group;
      if (!effects.passes_pointer && !group->blocks_raycasts) effects.passes_pointer = group;
      if (!effects.not_interactable && !group->interactable) effects.not_interactable = group;
    }
  }
  return effects;
}

GALLOWS_REGISTER(CanvasGroup) {
  type.property("alpha", &CanvasGroup::alpha, &CanvasGroup::set_alpha)
      .field("interactable", &CanvasGroup::interactable)
      .field("blocksRaycasts", &CanvasGroup::blocks_raycasts);
}

}  // namespace gallows
