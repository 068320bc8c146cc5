#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/data/value.h"

namespace gallows {

class Engine;

// Why a scenario run stopped before its end. Once steps have run, the runner attaches
// the output document with the snapshots taken so far, so a tester still sees them.
class ScenarioStop : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  // The document {"result", "reason", "snapshots"} of the stopped run; null when the run
  // stopped before its first step.
  const Value* output_so_far() const { return output_.get(); }
  void set_output_so_far(Value output) {
    output_ = std::make_shared<const Value>(std::move(output));
  }

 private:
  std::shared_ptr<const Value> output_;  // shared: exceptions are copied
};

// A fault in the scenario itself (unknown step, selector matching nothing, wrong
// arguments): the run stops with status 2 and one line naming the step and the reason.
class ScenarioError : public ScenarioStop {
 public:
  using ScenarioStop::ScenarioStop;
};

// A step that waits for a goal ("until", "walk") did not reach it within its time: the
// run stops with exit status 3 and one line naming the step and what was last seen
// ("step did not reach its goal"). Throw it with what was last seen; the runner adds
// which step it was. Deliberately not a ScenarioError: code that rewraps scenario faults
// must not turn a missed goal into a bad scenario.
class StepGoalNotReached : public ScenarioStop {
 public:
  using ScenarioStop::ScenarioStop;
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

// Extra parameters of the snapshot step, e.g. "pick": called with the parameter's value
// when a snapshot step has it; the result goes into the snapshot under the same key.
// Throws ScenarioError for a value it does not take.
using SnapshotParameter = std::function<Value(Engine& engine, const Value& value)>;
void register_snapshot_parameter(const std::string& key, SnapshotParameter parameter);

// Top-level scenario settings besides seed, dt, prefs and steps (e.g. "ads"), applied
// before the first step.
using ScenarioSetting = std::function<void(Engine& engine, const Value& value)>;
void register_scenario_setting(const std::string& key, ScenarioSetting setting);

// Throws ScenarioError naming the first key of `step` that is not among `allowed` (the
// step's own key included), so that a misspelt parameter is not silently ignored.
void check_step_keys(const Value& step, std::initializer_list<std::string_view> allowed);

// Whether `value` is a number no further than `limit` from 0 (so finite): coordinates
// past any sensible range are a bad scenario rather than an overflow in the game.
bool is_number_within(const Value& value, double limit);

// The "within" parameter of a step that waits for a goal: game seconds, above 0 and at
// most a day, `default_seconds` when the step leaves it out. Throws ScenarioError else.
double step_within_seconds(const Value& step, double default_seconds = 60);

// Runs frames at the scenario's frame time until `reached()` holds, checking it before
// the first frame and after each one, for at most `within_seconds` of game time. A frame
// in which game time stands still (time scale 0, an advert holding the game) counts its
// real frame time instead, so a paused game ends the wait rather than hanging the run.
// Returns whether the goal was reached; the caller throws StepGoalNotReached when not.
bool run_frames_until(ScenarioContext& context, double within_seconds,
                      const std::function<bool()>& reached);

// Registers at static-initialisation time: `static const bool r = register_...`.
#define GALLOWS_SCENARIO_STEP(key, fn)                   \
  [[maybe_unused]] static const bool gallows_step_##fn = \
      (::gallows::register_scenario_step(key, fn), true)

}  // namespace gallows
