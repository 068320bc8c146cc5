#pragma once

#include <string>

namespace gallows {

// What the demo components did, kept for the whole process like the game's own static
// holders: scenarios read it through the holder's name.
struct DemoStats {
  static int created;
  static int destroyed;
  static std::string lastEvent;
};

}  // namespace gallows
