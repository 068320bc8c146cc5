/*
 * Converts between key names and Key values. Reading lowercases the text, handles one-character
 * names by arithmetic, then searches the canonical table and the aliases. Writing uses the same
 * arithmetic and only the canonical table, so "Return" reads as kReturn but is written back as
 * "enter".
 */
#include "platform/input/key.h"

#include <array>
#include <cctype>
#include <utility>

namespace gallows {
namespace {

constexpr std::array<std::pair<std::string_view, Key>, 15> kNamedKeys{{
    {"space", Key::kSpace},
    {"enter", Key::kReturn},
    {"escape", Key::kEscape},
    {"tab", Key::kTab},
    {"backspace", Key::kBackspace},
    {"leftctrl", Key::kLeftCtrl},
    {"rightctrl", Key::kRightCtrl},
    {"leftshift", Key::kLeftShift},
    {"rightshift", Key::kRightShift},
    {"leftalt", Key::kLeftAlt},
    {"rightalt", Key::kRightAlt},
    {"up", Key::kUpArrow},
    {"down", Key::kDownArrow},
    {"left", Key::kLeftArrow},
    {"right", Key::kRightArrow},
}};

// Other spellings people reach for first.
constexpr std::array<std::pair<std::string_view, Key>, 4> kAliases{{
    {"return", Key::kReturn},
    {"ctrl", Key::kLeftCtrl},
    {"shift", Key::kLeftShift},
    {"alt", Key::kLeftAlt},
}};

}  // namespace

std::optional<Key> key_from_name(std::string_view name) {
  std::string lower;
  // The cast to unsigned char is needed because std::tolower is undefined for negative char values
  // other than EOF.
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string_view text = lower;
  // "alpha7" has six characters and becomes "7", which the digit branch below handles.
  if (text.starts_with("alpha") && text.size() == 6) text.remove_prefix(5);
  if (text.size() == 1) {
    const char c = text[0];
    if (c >= '0' && c <= '9') return digit_key(c - '0');
    // Relies on kA to kZ being consecutive in the enum: 'c' is 2 past 'a', giving kC.
    if (c >= 'a' && c <= 'z') return static_cast<Key>(static_cast<int>(Key::kA) + (c - 'a'));
    return std::nullopt;
  }
  for (const auto& [key_text, key] : kNamedKeys)
    if (key_text == text) return key;
  for (const auto& [key_text, key] : kAliases)
    if (key_text == text) return key;
  return std::nullopt;
}

std::string key_name(Key key) {
  const int index = static_cast<int>(key);
  // The index serves directly as the digit because k0 is the first enumerator, with value 0.
  if (key >= Key::k0 && key <= Key::k9) return std::string(1, static_cast<char>('0' + index));
  if (key >= Key::kA && key <= Key::kZ)
    return std::string(1, static_cast<char>('a' + (index - static_cast<int>(Key::kA))));
  for (const auto& [key_text, named] : kNamedKeys)
    if (named == key) return std::string(key_text);
  return "?";
}

}  // namespace gallows
