#include "progress/formatting.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace game::format {

std::string percent_half_even(double fraction) {
  // nearbyint follows the current rounding mode; pin it so a library that changed the
  // mode cannot change the text.
  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(fraction * 100.0);
  std::fesetround(saved);
  return std::to_string(static_cast<long long>(rounded)) + "%";
}

std::string whole_half_even(double value) {
  constexpr double kLongest = 1e15;
  const double bounded = std::isnan(value) ? 0.0 : std::clamp(value, -kLongest, kLongest);
  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(bounded);
  std::fesetround(saved);
  // -0.2 rounds to -0, which reads as 0.
  return std::to_string(static_cast<long long>(rounded == 0 ? 0.0 : rounded));
}

std::string plain_number(int value) {
  return std::to_string(value);
}

std::string minutes_seconds_truncated(double seconds) {
  // Clamped first (and a NaN read as 0) so that no time can overflow the conversion.
  constexpr double kLongest = 1e9;
  const double bounded = std::isnan(seconds) ? 0.0 : std::clamp(seconds, -kLongest, kLongest);
  const long long whole = static_cast<long long>(bounded);
  const long long minutes = whole / 60;
  const long long rest = whole % 60;
  std::string text = std::to_string(minutes) + ":";
  if (rest < 0) text += "-";
  const long long digits = rest < 0 ? -rest : rest;
  if (digits < 10) text += "0";
  return text + std::to_string(digits);
}

}  // namespace game::format
