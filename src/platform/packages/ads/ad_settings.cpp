/*
 * Checks the simulation's settings, converts them to and from a Value, and merges in the command
 * line's overrides. The overrides live in one process-wide object that set_command_line_settings()
 * replaces and with_command_line() reads. Both ways in, the command line and a Value, go through
 * problem_with(), so the two accept the same ranges.
 */
#include "platform/packages/ads/ad_settings.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/data/json_text.h"

namespace gallows::ads {
namespace {

// A function-local static is built on first use, so it is ready even for a call made while other
// globals are being initialised.
AdSettingOverrides& command_line() {
  static AdSettingOverrides overrides;
  return overrides;
}

// Each test asks whether an override was given, not what it holds, so a fill of 0 or a
// reward_after_close of false still replaces the setting.
AdSimulationSettings applied(AdSimulationSettings s, const AdSettingOverrides& o) {
  if (o.fill) s.fill = *o.fill;
  if (o.latency) s.latency = *o.latency;
  if (o.length) s.length = *o.length;
  if (o.reward_after_close) s.reward_after_close = *o.reward_after_close;
  return s;
}

// Both ends are included. NaN and the infinities are refused.
bool within(double value, double low, double high) {
  return std::isfinite(value) && value >= low && value <= high;
}

double number_of(const Value& value, const char* key) {
  if (!value.is_number())
    throw std::invalid_argument(
        fmt::format("\"{}\" takes a number, got {}", key, json_excerpt(value)));
  return value.get<double>();
}

}  // namespace

std::string problem_with(const AdSimulationSettings& s) {
  if (!within(s.fill, 0, 1)) return fmt::format("fill takes a number from 0 to 1, got {}", s.fill);
  if (!within(s.latency, 0, kLongestAdSeconds))
    return fmt::format("latency takes seconds from 0 to {}, got {}", kLongestAdSeconds, s.latency);
  if (!within(s.length, 0, kLongestAdSeconds))
    return fmt::format("length takes seconds from 0 to {}, got {}", kLongestAdSeconds, s.length);
  return "";
}

void set_command_line_settings(const AdSettingOverrides& overrides) {
  // The overrides are tried on the default settings. The stored ones change only after the check,
  // so a refused set leaves the earlier one in force; an accepted set replaces it whole.
  if (const std::string problem = problem_with(applied(AdSimulationSettings{}, overrides));
      !problem.empty())
    throw std::invalid_argument(problem);
  command_line() = overrides;
}

AdSimulationSettings with_command_line(AdSimulationSettings settings) {
  return applied(settings, command_line());
}

// Works on its own copy of `base`, so a throw halfway leaves the caller's settings as they were.
// Keys that are not given keep their value from `base`.
AdSimulationSettings settings_from_value(const Value& value, AdSimulationSettings base) {
  if (!value.is_object())
    throw std::invalid_argument(
        "takes an object such as {\"fill\": 1.0, \"latency\": 0.5, \"length\": 5.0}, got " +
        json_excerpt(value));
  for (const auto& [key, item] : value.items()) {
    if (key == "fill") {
      base.fill = number_of(item, "fill");
    } else if (key == "latency") {
      base.latency = number_of(item, "latency");
    } else if (key == "length") {
      base.length = number_of(item, "length");
    } else if (key == "reward_after_close") {
      if (!item.is_boolean())
        throw std::invalid_argument("\"reward_after_close\" takes true or false, got " +
                                    json_excerpt(item));
      base.reward_after_close = item.get<bool>();
    } else {
      throw std::invalid_argument("unknown key \"" + key +
                                  "\"; the keys are fill, latency, length, reward_after_close");
    }
  }
  // Ranges are checked once, on the merged result, so a bad value that came with `base` is refused
  // too.
  if (const std::string problem = problem_with(base); !problem.empty())
    throw std::invalid_argument(problem);
  return base;
}

Value settings_to_value(const AdSimulationSettings& s) {
  return {{"fill", s.fill},
          {"latency", s.latency},
          {"length", s.length},
          {"reward_after_close", s.reward_after_close}};
}

}  // namespace gallows::ads
