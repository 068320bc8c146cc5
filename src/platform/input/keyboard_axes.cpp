/*
 * Looks up which keys feed a named axis or button, by exact, case-sensitive name.
 */
#include "platform/input/keyboard_axes.h"

namespace gallows {

const KeyboardAxis* keyboard_axis(std::string_view name) {
  // Static, so the returned pointers stay valid after the call.
  static const std::vector<KeyboardAxis> axes{
      {"Horizontal", {Key::kLeftArrow, Key::kA}, {Key::kRightArrow, Key::kD}},
      {"Vertical", {Key::kDownArrow, Key::kS}, {Key::kUpArrow, Key::kW}},
      {"Jump", {}, {Key::kSpace}},
      {"Fire1", {}, {Key::kLeftCtrl, Key::kRightCtrl}},
  };
  for (const auto& axis : axes)
    if (axis.name == name) return &axis;
  return nullptr;
}

}  // namespace gallows
