#pragma once

#include <map>
#include <string>

#include "app/automation/scenario_steps.h"

namespace gallows {

// The tables behind register_scenario_step and friends, as the runner reads them.
const std::map<std::string, ScenarioStep>& scenario_steps();
const std::map<std::string, SnapshotSection>& snapshot_sections();
const std::map<std::string, ScenarioSetting>& scenario_settings();
const std::map<std::string, SnapshotParameter>& snapshot_parameters();

// The runner's own steps (open, frames, seconds, prefs, call, set, click, snapshot),
// entered into the table before any module's registration can land.
void add_builtin_steps(std::map<std::string, ScenarioStep>& steps);

}  // namespace gallows
