#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gallows {

// The keyboard keys the game and the tools use. Digits are the row above the letters.
enum class Key {
  k0,
  k1,
  k2,
  k3,
  k4,
  k5,
  k6,
  k7,
  k8,
  k9,
  kA,
  kB,
  kC,
  kD,
  kE,
  kF,
  kG,
  kH,
  kI,
  kJ,
  kK,
  kL,
  kM,
  kN,
  kO,
  kP,
  kQ,
  kR,
  kS,
  kT,
  kU,
  kV,
  kW,
  kX,
  kY,
  kZ,
  kSpace,
  kReturn,
  kEscape,
  kTab,
  kBackspace,
  kLeftCtrl,
  kRightCtrl,
  kLeftShift,
  kRightShift,
  kLeftAlt,
  kRightAlt,
  kUpArrow,
  kDownArrow,
  kLeftArrow,
  kRightArrow,
  kCount
};

inline constexpr int kKeyCount = static_cast<int>(Key::kCount);

// Names as scenarios and the window front end spell them, case-insensitive: "0".."9"
// (also "alpha0".."alpha9"), "a".."z", "space", "enter" or "return", "escape", "tab",
// "backspace", "ctrl" (the left one), "leftctrl", "rightctrl", "shift", "leftshift",
// "rightshift", "alt", "leftalt", "rightalt", "up", "down", "left", "right".
std::optional<Key> key_from_name(std::string_view name);
// The canonical name, e.g. "1", "a", "space", "leftctrl", "up".
std::string key_name(Key key);

// The digit key for 0-9.
constexpr Key digit_key(int digit) {
  return static_cast<Key>(static_cast<int>(Key::k0) + digit);
}

}  // namespace gallows
