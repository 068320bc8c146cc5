#pragma once

#include <string_view>
#include <vector>

#include "platform/input/key.h"

namespace gallows {

// The virtual axes and buttons the keyboard feeds: "Horizontal" (left/right arrows, A/D),
// "Vertical" (down/up arrows, S/W), "Jump" (space) and "Fire1" (either ctrl key). A
// negative key held reads -1, a positive one +1, both 0.
struct KeyboardAxis {
  std::string_view name;
  std::vector<Key> negative;
  std::vector<Key> positive;
};

// nullptr for a name the keyboard does not feed.
const KeyboardAxis* keyboard_axis(std::string_view name);

}  // namespace gallows
