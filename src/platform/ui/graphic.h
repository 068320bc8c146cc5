#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace gallows {

// Something drawn on a canvas: an image or a text. A graphic with raycastTarget set is
// what the pointer hits; a graphic whose component is disabled is hidden and hit by nothing.
class Graphic : public Component {
 public:
  ~Graphic() override = 0;
  Color color = Color::white();
  bool raycast_target = true;
};

inline Graphic::~Graphic() = default;

}  // namespace gallows
