#pragma once

#include "platform/core/math.h"

namespace gallows {

class Engine;
class GameObject;

// The top-most element under a screen point that takes pointer input, or nullptr. Drawing
// order decides what is on top: canvases by sorting order (ties in hierarchy order), and
// inside a canvas later objects in hierarchy order over earlier ones. An element takes
// pointer input when it carries an enabled graphic (image or text) with raycastTarget set,
// its object is active, its canvas is enabled, and no enabled canvas group on it or above
// it has alpha 0 or lets the pointer through. A colour alpha of 0 does not hide a graphic
// from the pointer: invisible hit areas are made that way.
GameObject* raycast_ui(Engine& engine, Vec2 screen_point);

}  // namespace gallows
