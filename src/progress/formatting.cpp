#include "progress/formatting.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdio>

namespace game::format {

namespace {

// nearbyint follows the current rounding mode; pin it so a library that changed the mode
// cannot change the text.
double nearest_half_even(double value) {
  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(value);
  std::fesetround(saved);
  return rounded;
}

// Whole numbers past this are shown as the bound: no text grows without end and no
// conversion overflows.
constexpr double kLargest = 1e15;

double bounded(double value) {
  return std::isnan(value) ? 0.0 : std::clamp(value, -kLargest, kLargest);
}

std::string decimals_half_away(double value, int decimals) {
  value = bounded(value);
  // The digits the double really holds, far past the ones shown, so that an exact half
  // can be told from a value just beside it.
  char exact[96];
  std::snprintf(exact, sizeof exact, "%.40f", std::fabs(value));
  std::string digits(exact);
  const size_t point = digits.find('.');
  const std::string rest = digits.substr(point + 1 + static_cast<size_t>(decimals));
  const bool exact_half = rest.find_first_not_of('0', 1) == std::string::npos && rest[0] == '5';
  const double scale = std::pow(10.0, decimals);
  double magnitude = std::fabs(value);
  if (exact_half) magnitude += 0.5 / scale;  // tips the tie away from zero
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, magnitude);
  std::string shown(text);
  if (shown.find('.') != std::string::npos) {
    shown.erase(shown.find_last_not_of('0') + 1);
    if (shown.back() == '.') shown.pop_back();
  }
  if (value < 0 && shown != "0") shown.insert(shown.begin(), '-');
  return shown;
}

}  // namespace

std::string percent_half_even(double fraction) {
  const double rounded = nearest_half_even(fraction * 100.0);
  return std::to_string(static_cast<long long>(rounded)) + "%";
}

std::string whole_seconds_half_even(double seconds) {
  const long long whole = static_cast<long long>(nearest_half_even(bounded(seconds)));
  return std::to_string(whole);  // a negative value rounded to 0 has no sign left
}

std::string up_to_four_decimals_half_away(double value) {
  return decimals_half_away(value, 4);
}

std::string up_to_one_decimal_half_away(double value) {
  return decimals_half_away(value, 1);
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
