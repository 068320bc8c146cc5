#include "progress/formatting.h"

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

std::string plain_number(int value) {
  return std::to_string(value);
}

}  // namespace game::format
