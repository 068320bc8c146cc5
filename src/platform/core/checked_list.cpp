/*
 * Parses a text as one decimal int, allowing spaces and tabs around it.
 */
#include "platform/core/checked_list.h"

#include <charconv>

namespace gallows {

int parse_int(const std::string& text) {
  int value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  while (first < last && (*first == ' ' || *first == '\t')) ++first;
  // std::from_chars takes no leading plus sign.
  if (first < last && *first == '+') ++first;
  auto [end, error] = std::from_chars(first, last, value);
  while (end < last && (*end == ' ' || *end == '\t')) ++end;
  // Overflow sets `error`; leftover text, as in "12a", stops `end` short of `last`.
  if (error != std::errc() || end != last || first == last)
    throw FormatError("'" + text + "' is not a whole number");
  return value;
}

}  // namespace gallows
