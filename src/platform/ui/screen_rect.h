#pragma once

#include "platform/core/math.h"

namespace gallows {

// A rectangle on the screen in pixels, origin at the bottom-left corner (the engine's
// screen points). Edges belong to the rectangle.
struct ScreenRect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
};

// What a child is laid out against: its parent's rectangle size in canvas units and the
// parent's pivot, which is where the parent's transform sits inside that rectangle.
struct LayoutFrame {
  Vec2 size{0, 0};
  Vec2 pivot{0.5f, 0.5f};
};

}  // namespace gallows
