#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/automation/scenario_steps.h"
#include "platform/data/value.h"

namespace gallows {

class Engine;

struct ScenarioOptions {
  std::filesystem::path assets_dir;
  std::filesystem::path data_dir;  // empty: settings kept in memory only
  std::optional<uint64_t> seed;    // overrides the scenario's "seed"
  // Most frames the whole run may take (0: no limit); past it the run stops as a bad
  // scenario. Fuzzing and soak tools keep each run short this way.
  uint64_t max_frames = 0;
  // Called once the engine exists, before the scenario's settings and steps.
  std::function<void(Engine&)> prepare;
};

// Reads a scenario file; throws ScenarioError naming the file (and the line of a JSON
// syntax error).
Value read_scenario_file(const std::filesystem::path& file);

// Runs a scenario on a fresh engine at its fixed frame time and returns the output
// document {"result": "ok", "snapshots": [...]}. Throws ScenarioError naming the step
// ("steps[3] (call): ...") or the top-level key when the scenario itself is at fault.
Value run_scenario(const Value& scenario, const ScenarioOptions& options);

}  // namespace gallows
