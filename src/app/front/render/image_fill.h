#pragma once

#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/screen_rect.h"

namespace gallows::front {

// The visible part of a filled image as one convex (or, for radial fills, star-shaped
// around its first point) polygon, in the rectangle's own coordinates (y up). Empty when
// nothing shows. Origins follow the image's fill origin: horizontal 0 left / 1 right;
// vertical 0 bottom / 1 top; radial 90 corners 0 bottom-left, 1 top-left, 2 top-right,
// 3 bottom-right; radial 180 and 360 edges 0 bottom, 1 left (180) or right (360), 2 top,
// 3 right (180) or left (360).
std::vector<Vec2> fill_polygon(const ScreenRect& rect, FillMethod method, int origin,
                               bool clockwise, float amount);

}  // namespace gallows::front
