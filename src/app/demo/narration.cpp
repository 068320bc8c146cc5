/*
 * Formats the game time and positions for the demo's log lines; the time is read at the moment of
 * the call.
 */
#include "app/demo/narration.h"

#include <fmt/format.h>

#include "platform/core/engine.h"

namespace gallows {

std::string demo_moment() {
  const Time& time = game_time();
  return fmt::format("[frame {}, {:.2f} s]", time.frame_count, time.time);
}

std::string demo_position(const Vec3& position) {
  return fmt::format("({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
}

}  // namespace gallows
