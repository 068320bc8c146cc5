#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/render/renderer.h"

namespace gallows {

// A flat sprite in the world (the 2D puzzles' pieces).
class SpriteRenderer : public Renderer {
 public:
  // Name of the sprite in the sprite catalog; empty draws nothing.
  std::string sprite;
  Color color = Color::white();
  bool flip_x = false;
  bool flip_y = false;
  int sorting_order = 0;
};

}  // namespace gallows
