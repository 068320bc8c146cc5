#pragma once

#include "platform/core/math.h"

namespace gallows {
class Material;
}

namespace gallows::front {

// How a material draws: its main colour, whether it blends (fade and transparent modes),
// its render queue, and the surface pattern the lit shader draws from world position
// (`_Pattern`, `_PatternScale`; 0 is plain) and how far it glows above its lighting
// (`_Emission`).
struct MaterialLook {
  Color color{0.8f, 0.8f, 0.8f, 1};
  bool blended = false;
  int queue = 2000;
  int pattern = 0;
  float pattern_scale = 1;
  float emission = 0;

  bool operator==(const MaterialLook&) const = default;
};

// A renderer without a material draws light grey and opaque.
MaterialLook look_of(const Material* material);

}  // namespace gallows::front
