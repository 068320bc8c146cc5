/*
 * Converts text to an int only if the number fills it completely.
 */
#include "level/level_triggers.h"

#include <charconv>

namespace game::level {

std::optional<int> decimal_number(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // "12a" stops before the end; a number too large for int sets error.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace game::level
