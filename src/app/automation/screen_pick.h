#pragma once

#include "platform/data/value.h"

namespace gallows {

class Engine;

// A snapshot's "pick": [[x, y], ...]: per screen point, what a press there would land on,
// the top-most UI element that takes the pointer or else the scene object whose collider
// the cameras see there, as an object reference, or null. Throws ScenarioError for a list
// that is not of points.
Value pick_at_points(Engine& engine, const Value& points);

}  // namespace gallows
