#pragma once

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/data/value.h"

namespace gallows {

class Engine;

// A fault in the scenario itself (unknown step, selector matching nothing, wrong
// arguments): the run stops with status 2 and one line naming the step and the reason.
class ScenarioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a step handler may use while the scenario runs.
class ScenarioContext {
 public:
  virtual ~ScenarioContext() = default;
  virtual Engine& engine() = 0;
  // Runs whole frames at the scenario's frame time.
  virtual void advance_frames(int count) = 0;
  virtual float frame_time() const = 0;
  // Adds a snapshot to the run's output document, after those taken so far.
  virtual void add_snapshot(Value snapshot) = 0;
};

// A step kind is named by the key that identifies it in the step object (`{"teleport": ...}`).
// The handler reads the rest of the step and throws ScenarioError on bad input. A later
// registration of the same key replaces the earlier one; the runner's own steps always
// count as the earliest, so a module may take one over whatever the start-up order.
using ScenarioStep = std::function<void(ScenarioContext& context, const Value& step)>;
void register_scenario_step(const std::string& key, ScenarioStep step);

// Extra sections of each snapshot, e.g. "analytics": called when a snapshot is taken,
// returns what happened since the previous snapshot.
using SnapshotSection = std::function<Value(Engine& engine)>;
void register_snapshot_section(const std::string& name, SnapshotSection section);

// Top-level scenario settings besides seed, dt, prefs and steps (e.g. "ads"), applied
// before the first step.
using ScenarioSetting = std::function<void(Engine& engine, const Value& value)>;
void register_scenario_setting(const std::string& key, ScenarioSetting setting);

// Throws ScenarioError naming the first key of `step` that is not among `allowed` (the
// step's own key included), so that a misspelt parameter is not silently ignored.
void check_step_keys(const Value& step, std::initializer_list<std::string_view> allowed);

// Registers at static-initialisation time: `static const bool r = register_...`.
#define GALLOWS_SCENARIO_STEP(key, fn)                   \
  [[maybe_unused]] static const bool gallows_step_##fn = \
      (::gallows::register_scenario_step(key, fn), true)

}  // namespace gallows
