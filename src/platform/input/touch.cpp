/*
 * Maps touch phases to and from their lowercase names; the match is exact, and an unknown name
 * gives nullopt.
 */
#include "platform/input/touch.h"

namespace gallows {

std::optional<TouchPhase> touch_phase_from_name(std::string_view name) {
  if (name == "began") return TouchPhase::kBegan;
  if (name == "moved") return TouchPhase::kMoved;
  if (name == "stationary") return TouchPhase::kStationary;
  if (name == "ended") return TouchPhase::kEnded;
  // Both spellings are read, but touch_phase_name writes only "canceled".
  if (name == "canceled" || name == "cancelled") return TouchPhase::kCanceled;
  return std::nullopt;
}

const char* touch_phase_name(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::kBegan:
      return "began";
    case TouchPhase::kMoved:
      return "moved";
    case TouchPhase::kStationary:
      return "stationary";
    case TouchPhase::kEnded:
      return "ended";
    case TouchPhase::kCanceled:
      return "canceled";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

}  // namespace gallows
