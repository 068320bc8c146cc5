#pragma once

#include "platform/core/component.h"

namespace gallows {

// The base of the controls a player operates (buttons, sliders, scrollbars). A control is
// interactable when its own flag is set and no enabled canvas group above it says no.
class Selectable : public Component {
 public:
  ~Selectable() override = 0;
  bool interactable = true;
  bool is_interactable() const;
};

inline Selectable::~Selectable() = default;

}  // namespace gallows
