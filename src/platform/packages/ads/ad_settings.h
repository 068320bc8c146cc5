#pragma once

#include <optional>
#include <string>

#include "platform/data/value.h"

namespace gallows::ads {

// How the simulated ad networks behave. Times are seconds of real time, so an advert
// lasts as long in a paused game as in a running one.
struct AdSimulationSettings {
  double fill = 1.0;     // chance that a load request fills, 0 to 1
  double latency = 0.5;  // from a load or the video network's initialisation to its answer
  double length = 5.0;   // how long a full-screen advert plays before it ends by itself
  // A finished rewarded video of the primary network reports "closed" before "rewarded",
  // as some devices deliver them; the usual order is "rewarded" first.
  bool reward_after_close = false;

  bool operator==(const AdSimulationSettings&) const = default;
};

// Longest latency or advert length accepted: an hour is already far beyond any real one.
inline constexpr double kLongestAdSeconds = 3600;

// Empty when the settings can be used; otherwise why not, naming the setting.
std::string problem_with(const AdSimulationSettings& settings);

// Settings given on the command line. They hold for every engine created from now on and
// win over a scenario's own "ads" settings, as --seed wins over its "seed".
struct AdSettingOverrides {
  std::optional<double> fill;
  std::optional<double> latency;
  std::optional<double> length;
  std::optional<bool> reward_after_close;
};
// Throws std::invalid_argument with problem_with's text when the result is unusable.
void set_command_line_settings(const AdSettingOverrides& overrides);
// `settings` with the command line's overrides applied.
AdSimulationSettings with_command_line(AdSimulationSettings settings);

// `base` with the keys of {"fill", "latency", "length", "reward_after_close"} that the
// object gives. Throws std::invalid_argument naming the key that is unknown or does not
// fit.
AdSimulationSettings settings_from_value(const Value& value, AdSimulationSettings base);
Value settings_to_value(const AdSimulationSettings& settings);

}  // namespace gallows::ads
