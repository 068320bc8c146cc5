#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace gallows {

// Screen points are pixels with the origin at the bottom-left corner of the screen.
enum class TouchPhase { kBegan, kMoved, kStationary, kEnded, kCanceled };

// "began", "moved", "stationary", "ended", "canceled" (also "cancelled").
std::optional<TouchPhase> touch_phase_from_name(std::string_view name);
const char* touch_phase_name(TouchPhase phase);

struct Touch {
  int finger_id = 0;
  Vec2 position{0, 0};
  Vec2 delta_position{0, 0};  // movement since the previous frame
  TouchPhase phase = TouchPhase::kBegan;
};

// What the UI event system routes: presses, moves and releases of every pointer (each
// finger, and the mouse as kMousePointer), in the order they happened this frame.
inline constexpr int kMousePointer = -1;
enum class PointerAction { kDown, kMove, kUp, kCancel };
struct PointerSample {
  int pointer_id = kMousePointer;
  PointerAction action = PointerAction::kDown;
  Vec2 position{0, 0};
};

}  // namespace gallows
