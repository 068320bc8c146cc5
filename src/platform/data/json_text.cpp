/*
 * Finds too deep nesting in raw JSON text, and shortens values and parser messages for error
 * reports. The scan is a plain loop without recursion, so deep input cannot exhaust the stack
 * here. Excerpts come from a recursive writer that appends to one shared string; its false return
 * stops every level above it.
 */
#include "platform/data/json_text.h"

#include <iterator>

namespace gallows {

std::optional<size_t> json_too_deep_at(std::string_view text, int max_depth) {
  int depth = 0;
  bool in_string = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\')
        ++i;  // the escaped character cannot end the string
      else if (c == '"')
        in_string = false;
      continue;
    }
    if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      // With max_depth 2, the text "[[[" returns 2, the offset of the third bracket.
      if (++depth > max_depth) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // A stray closing bracket at depth 0 is ignored, so the count never goes negative and hides
      // later nesting.
      --depth;
    }
  }
  return std::nullopt;
}

namespace {

constexpr int kExcerptDepth = 8;

std::string quoted(const std::string& text) {
  // The replace handler substitutes invalid UTF-8, where the default one would throw while an
  // error is being reported.
  return Value(text).dump(-1, ' ', false, Value::error_handler_t::replace);
}

// Appends `value` to `out` until `out` reaches `limit`; returns false once it is cut.
bool append_excerpt(const Value& value, std::string& out, size_t limit, int depth) {
  if (out.size() >= limit) return false;
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    const size_t room = limit - out.size();
    // The 2 is for the quotes: with 120 characters of room, 118 bytes still fit whole.
    if (text.size() + 2 <= room) {
      out += quoted(text);
      return true;
    }
    // Cut the text before quoting it: a 100 MB text is never copied whole.
    out += quoted(text.substr(0, room));
    // Drops the closing quote, so a cut text visibly ends in "...".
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
  // An empty list or object at this depth still prints as itself, since nothing is left out.
  if (depth >= kExcerptDepth && !value.empty()) {
    out += "...";
    out += array ? ']' : '}';
    return true;
  }
  bool first = true;
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (!first) out += ",";
    first = false;
    if (!array) {
      if (!append_excerpt(Value(it.key()), out, limit, depth + 1)) return false;
      out += ":";
    }
    if (!append_excerpt(it.value(), out, limit, depth + 1)) return false;
    if (out.size() >= limit && std::next(it) != value.end()) {
      out += "...";
      return false;
    }
  }
  out += array ? ']' : '}';
  return true;
}

}  // namespace

std::string short_parser_message(std::string_view what, size_t limit) {
  if (what.size() <= limit) return std::string(what);
  return std::string(what.substr(0, limit)) + "...";
}

std::string json_excerpt(const Value& value, size_t limit) {
  std::string out;
  append_excerpt(value, out, limit, 0);
  return out;
}

}  // namespace gallows
