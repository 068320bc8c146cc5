#pragma once

#include "platform/core/component.h"

namespace gallows {

class GameObject;

// Fades and gates a whole branch of a canvas. An element whose own or any ancestor's
// enabled group has alpha 0 is invisible and takes no pointer input; one under a group
// that does not block raycasts is passed through by the pointer; one under a group that
// is not interactable keeps its buttons from responding. Alpha always lies in 0-1.
class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void set_alpha(float alpha);
  bool interactable = true;
  bool blocks_raycasts = true;

 private:
  float alpha_ = 1;
};

// The first enabled group at or above an object, nearest first, that has each effect.
struct GroupEffects {
  const CanvasGroup* transparent = nullptr;       // alpha 0
  const CanvasGroup* passes_pointer = nullptr;    // blocksRaycasts off
  const CanvasGroup* not_interactable = nullptr;  // interactable off
};
GroupEffects group_effects_at(const GameObject& object);

}  // namespace gallows
