#include "app/automation/value_rendering.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>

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
  return std::strtod(text, nullptr);
}

constexpr int kBriefDepth = 8;

// Appends `value` to `out` until `out` reaches `limit`; returns false once it is cut.
bool append_brief(const Value& value, std::string& out, size_t limit, int depth) {
  if (out.size() >= limit) return false;
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    const size_t room = limit - out.size();
    if (text.size() + 2 <= room) {
      out += Value(text).dump(-1, ' ', false, Value::error_handler_t::replace);
      return true;
    }
    // Cut the text itself before quoting it: a 100 MB text is never copied whole.
    out += Value(text.substr(0, room)).dump(-1, ' ', false, Value::error_handler_t::replace);
    out.pop_back();
    out += "...";
    return false;
  }
  if (!value.is_array() && !value.is_object()) {
    out += value.dump();
    return true;
  }
  const bool array = value.is_array();
  out += array ? '[' : '{';
  if (depth >= kBriefDepth && !value.empty()) {
    out += "...";
    out += array ? ']' : '}';
    return true;
  }
  bool first = true;
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (!first) out += ", ";
    first = false;
    if (!array) {
      if (!append_brief(Value(it.key()), out, limit, depth + 1)) return false;
      out += ": ";
    }
    if (!append_brief(it.value(), out, limit, depth + 1)) return false;
    if (out.size() >= limit && std::next(it) != value.end()) {
      out += "...";
      return false;
    }
  }
  out += array ? ']' : '}';
  return true;
}

}  // namespace

std::string brief_json(const Value& value, size_t limit) {
  std::string out;
  append_brief(value, out, limit, 0);
  return out;
}

Value tidy_floats(Value value) {
  if (value.is_number_float()) return shortest_float_form(value.get<double>());
  if (value.is_array() || value.is_object()) {
    for (auto& item : value) item = tidy_floats(std::move(item));
  }
  return value;
}

}  // namespace gallows
