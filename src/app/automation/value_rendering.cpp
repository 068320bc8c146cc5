/*
 * Walks a JSON value recursively and replaces float-typed numbers by printing the narrowed float
 * and parsing that text back.
 */
#include "app/automation/value_rendering.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace gallows {
namespace {

double shortest_float_form(double value) {
  if (!std::isfinite(value)) return value;
  const float narrow = static_cast<float>(value);
  if (static_cast<double>(narrow) != value) return value;
  char text[64];
  const auto result = std::to_chars(text, text + sizeof(text) - 1, narrow);
  if (result.ec != std::errc()) return value;
  *result.ptr = '\0';
  // Parsing the text as a double, not a float, is what turns 0.10000000149011612 into 0.1.
  return std::strtod(text, nullptr);
}

}  // namespace

Value tidy_floats(Value value) {
  if (value.is_number_float()) return shortest_float_form(value.get<double>());
  if (value.is_array() || value.is_object()) {
    for (auto& item : value) item = tidy_floats(std::move(item));
  }
  return value;
}

}  // namespace gallows
