#pragma once

#include "platform/core/math.h"

namespace gallows {
class Material;
}

namespace gallows::front {

// How a material draws: its main colour, whether it blends (fade and transparent modes)
// and its render queue.
struct MaterialLook {
  Color color{0.8f, 0.8f, 0.8f, 1};
  bool blended = false;
  int queue = 2000;
};

// A renderer without a material draws light grey and opaque.
MaterialLook look_of(const Material* material);

}  // namespace gallows::front
