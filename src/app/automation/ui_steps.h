#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/data/value.h"

namespace gallows {

class Engine;
class GameObject;

// A screen point named by a step: [x, y] in pixels (origin bottom-left), or a selector
// whose object's RectTransform centre is meant. Throws ScenarioError otherwise.
struct ScreenTarget {
  Vec2 point{0, 0};
  GameObject* object = nullptr;  // set for a selector
  std::string label;             // "'Canvas/Play'" or "(120, 40)" for log lines
};
ScreenTarget screen_target(Engine& engine, const Value& where, const char* key);

}  // namespace gallows
