/*
 * Holds the tables through which scenario steps, settings, snapshot sections and snapshot
 * parameters are found by name. Modules fill them through the register functions, and the runner's
 * side reads them through const references that also show later registrations. Registering a name
 * again replaces the earlier entry. The helpers at the end check step values and keys.
 */
#include "app/automation/scenario_registry.h"

#include <algorithm>
#include <cmath>

namespace gallows {
namespace {

// Function-local tables: modules register from their static initialisers, in whatever
// order the linker picked, so the tables must exist before the first registration.
std::map<std::string, ScenarioStep>& step_table() {
  // The built-ins go in during the table's first use, before a module's entry can be stored, so a
  // module's "click" replaces the built-in one in any link order. They fill a local map because
  // calling register_scenario_step() here would re-enter this initialiser.
  static std::map<std::string, ScenarioStep> table = [] {
    std::map<std::string, ScenarioStep> builtins;
    add_builtin_steps(builtins);
    return builtins;
  }();
  return table;
}

std::map<std::string, SnapshotSection>& section_table() {
  static std::map<std::string, SnapshotSection> table;
  return table;
}

std::map<std::string, ScenarioSetting>& setting_table() {
  static std::map<std::string, ScenarioSetting> table;
  return table;
}

std::map<std::string, SnapshotParameter>& parameter_table() {
  static std::map<std::string, SnapshotParameter> table;
  return table;
}

}  // namespace

void register_snapshot_parameter(const std::string& key, SnapshotParameter parameter) {
  parameter_table()[key] = std::move(parameter);
}

void register_scenario_step(const std::string& key, ScenarioStep step) {
  step_table()[key] = std::move(step);
}

void register_snapshot_section(const std::string& name, SnapshotSection section) {
  section_table()[name] = std::move(section);
}

void register_scenario_setting(const std::string& key, ScenarioSetting setting) {
  setting_table()[key] = std::move(setting);
}

const std::map<std::string, ScenarioStep>& scenario_steps() {
  return step_table();
}
const std::map<std::string, SnapshotSection>& snapshot_sections() {
  return section_table();
}
const std::map<std::string, ScenarioSetting>& scenario_settings() {
  return setting_table();
}
const std::map<std::string, SnapshotParameter>& snapshot_parameters() {
  return parameter_table();
}

// The limit itself passes, on either side of zero. NaN fails because its comparison is false, and
// infinity exceeds a finite limit.
bool is_number_within(const Value& value, double limit) {
  return value.is_number() && std::fabs(value.get<double>()) <= limit;
}

// Rejects unknown keys only; a missing key is left to the step. With "online" allowed, {"online":
// true, "finger": 1} throws: unknown key "finger" (this step takes "online").
void check_step_keys(const Value& step, std::initializer_list<std::string_view> allowed) {
  if (!step.is_object()) return;
  for (const auto& [key, value] : step.items()) {
    if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
    std::string expected;
    for (std::string_view name : allowed) {
      if (!expected.empty()) expected += ", ";
      expected += '"';
      expected += name;
      expected += '"';
    }
    throw ScenarioError("unknown key \"" + key + "\" (this step takes " + expected + ")");
  }
}

}  // namespace gallows
