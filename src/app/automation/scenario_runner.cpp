/*
 * Parses a scenario file into JSON and plays it against a newly built engine. run_scenario checks
 * the top-level keys, frame time, seed and the kind of each step before it creates the engine,
 * then applies prefs, module settings and finally the steps in list order. Handlers come from the
 * registry and receive a ScenarioRun, which drives the frames, holds them to the budget and
 * gathers snapshots. A scenario fault before the steps throws a plain ScenarioError; one during a
 * step is rethrown with the step's position and the snapshots gathered so far.
 */
#include "app/automation/scenario_runner.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/automation/prefs_step.h"
#include "app/automation/scenario_registry.h"
#include "platform/core/engine.h"
#include "platform/data/json_text.h"

namespace gallows {
namespace {

constexpr float kDefaultFrameTime = 1.0f / 60.0f;
// Keys run_scenario handles itself. A module setting registered under one of these names is
// skipped when the settings are applied.
constexpr const char* kOwnKeys[] = {"seed", "dt", "prefs", "steps"};

bool is_own_key(const std::string& key) {
  for (const char* own : kOwnKeys)
    if (key == own) return true;
  return false;
}

std::string step_kind_names() {
  std::string names;
  for (const auto& [key, step] : scenario_steps()) {
    if (!names.empty()) names += ", ";
    names += key;
  }
  return names;
}

// The registered key that names a step's kind; the other keys are its parameters.
std::string kind_of(const Value& step, size_t index) {
  const std::string where = "steps[" + std::to_string(index) + "]";
  // The empty check also protects the "unknown step" error below, which reads the step's first
  // key.
  if (!step.is_object() || step.empty())
    throw ScenarioError(where + ": a step is an object such as {\"frames\": 1}, got " +
                        json_excerpt(step));
  std::string kind;
  // With only "frames" registered, {"frames": 1, "label": "a"} is of kind "frames". Two registered
  // keys are refused rather than letting key order decide, so a step's parameter cannot share its
  // name with a step kind.
  for (const auto& [key, value] : step.items()) {
    if (!scenario_steps().contains(key)) continue;
    if (!kind.empty())
      throw ScenarioError(where + ": names two step kinds, \"" + kind + "\" and \"" + key + "\"");
    kind = key;
  }
  if (kind.empty())
    throw ScenarioError(where + " (" + step.begin().key() + "): unknown step; the steps are " +
                        step_kind_names());
  return kind;
}

class ScenarioRun : public ScenarioContext {
 public:
  ScenarioRun(Engine& engine, float frame_time, uint64_t max_frames)
      : engine_(engine), frame_time_(frame_time), max_frames_(max_frames) {}
  Engine& engine() override { return engine_; }
  // The budget is checked before each frame: with a limit of 100 and 98 frames already run, a
  // count of 5 runs two more and throws on the third. A count of 0 or less runs nothing.
  void advance_frames(int count) override {
    for (int i = 0; i < count; ++i) {
      if (max_frames_ > 0 && frames_run_ >= max_frames_)
        throw ScenarioError("the run's budget of " + std::to_string(max_frames_) +
                            " frames is spent");
      ++frames_run_;
      engine_.frame(frame_time_);
    }
  }
  float frame_time() const override { return frame_time_; }
  void add_snapshot(Value snapshot) override { snapshots_.push_back(std::move(snapshot)); }
  // Moves the array out, so call it only once the run is over, whether finished or stopped.
  Value take_snapshots() { return std::move(snapshots_); }

 private:
  Engine& engine_;
  float frame_time_;
  uint64_t max_frames_;
  // Counts across all steps of the run, not per advance_frames call.
  uint64_t frames_run_ = 0;
  Value snapshots_ = Value::array();
};

// The fault of a step, carrying the document of what the run produced before it.
template <typename Stop>
Stop stopped_run(const std::string& reason, const char* result, ScenarioRun& run) {
  // The caller names Stop explicitly, and that choice keeps a missed goal a StepGoalNotReached
  // instead of turning it into a bad scenario.
  Stop stop(reason);
  stop.set_output_so_far(
      Value{{"result", result}, {"reason", reason}, {"snapshots", run.take_snapshots()}});
  return stop;
}

float frame_time_of(const Value& scenario) {
  if (!scenario.contains("dt")) return kDefaultFrameTime;
  const Value& dt = scenario["dt"];
  // The engine clamps longer frames, so a longer "dt" would not be what the run used; a
  // frame far shorter than any display's would make "seconds" count absurd numbers of frames.
  constexpr double kLongest = 1.0 / 3.0;
  constexpr double kShortest = 1e-4;
  // The negated comparison also refuses NaN, and the type test comes first so that get<double>()
  // sees only numbers. The 1e-9 of slack admits 1/3 written as a rounded decimal: 0.3333333334
  // passes, 0.334 does not.
  if (!dt.is_number() || !(dt.get<double>() >= kShortest) || dt.get<double>() > kLongest + 1e-9)
    throw ScenarioError(
        "\"dt\": takes the frame time in seconds, at least 0.0001 and at most 1/3, got " +
        json_excerpt(dt));
  return dt.get<float>();
}

uint64_t seed_of(const Value& scenario, const ScenarioOptions& options) {
  // An override wins before the scenario's own "seed" is looked at; with neither, the engine's
  // default applies.
  if (options.seed) return *options.seed;
  if (!scenario.contains("seed")) return EngineOptions{}.seed;
  const Value& seed = scenario["seed"];
  if (seed.is_number_unsigned()) return seed.get<uint64_t>();
  // A document built in code may hold 5 as a signed integer, which the unsigned test misses. Both
  // -1 and 1.0 end in the error below.
  if (seed.is_number_integer() && seed.get<int64_t>() >= 0) return seed.get<uint64_t>();
  throw ScenarioError("\"seed\": takes a whole number, 0 or more, got " + json_excerpt(seed));
}

const Value& steps_of(const Value& scenario) {
  // Static because a reference to it is returned. The other return refers into the scenario, which
  // must outlive the result.
  static const Value kNoSteps = Value::array();
  if (!scenario.contains("steps")) return kNoSteps;
  if (!scenario["steps"].is_array())
    throw ScenarioError("\"steps\": takes a list of steps, got " + json_excerpt(scenario["steps"]));
  return scenario["steps"];
}

}  // namespace

Value read_scenario_file(const std::filesystem::path& file) {
  std::error_code error;
  // This overload reports through the error code instead of throwing, so a missing path simply
  // counts as no folder and is caught by the open check below. Folders are tested apart because
  // some platforms let a stream open one.
  if (std::filesystem::is_directory(file, error))
    throw ScenarioError(file.string() + ": cannot be read: it is a folder");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ScenarioError(file.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  if (in.bad()) throw ScenarioError(file.string() + ": cannot be read");
  const std::string content = text.str();
  auto line_at = [&](size_t offset) {
    const size_t upto = std::min(offset, content.size());
    return std::to_string(
        1 + std::count(content.begin(), content.begin() + static_cast<long>(upto), '\n'));
  };
  // Checked ahead of parsing, so text nested too deeply never reaches the parser.
  if (const auto deep = json_too_deep_at(content))
    throw ScenarioError(file.string() + ": line " + line_at(*deep) + ": nested deeper than " +
                        std::to_string(kMaxJsonDepth) + " levels");
  try {
    // parse_error derives from Value::exception and alone carries a byte position, so its handler
    // has to come first.
    return Value::parse(content);
  } catch (const Value::parse_error& e) {
    throw ScenarioError(file.string() + ": line " + line_at(e.byte) +
                        ": malformed JSON: " + short_parser_message(e.what()));
  } catch (const Value::exception& e) {
    // A number too large for a double ("1e400") is the parser's out-of-range error.
    throw ScenarioError(file.string() + ": malformed JSON: " + short_parser_message(e.what()));
  }
}

Value run_scenario(const Value& scenario, const ScenarioOptions& options) {
  if (!scenario.is_object())
    throw ScenarioError("a scenario is an object with \"steps\", got " + json_excerpt(scenario));
  for (const auto& [key, value] : scenario.items()) {
    if (!is_own_key(key) && !scenario_settings().contains(key))
      throw ScenarioError("unknown top-level key \"" + key + "\"");
  }
  const float frame_time = frame_time_of(scenario);
  const uint64_t seed = seed_of(scenario, options);
  const Value& steps = steps_of(scenario);
  // Every step kind is known before the first frame runs: a typo at the end of a long
  // scenario should not cost the whole run.
  std::vector<std::string> kinds;
  // kinds[i] belongs to steps[i]; the run loop below relies on the matching indices.
  for (size_t i = 0; i < steps.size(); ++i) kinds.push_back(kind_of(steps[i], i));

  // Emptied before the engine is built, so the first snapshot's log holds nothing left over from
  // an earlier run in this process.
  log::clear_capture();
  Engine engine(EngineOptions{options.assets_dir, options.data_dir, frame_time, seed});
  if (options.prepare) options.prepare(engine);
  // Prefs go in ahead of the settings and steps, so handlers of both find them in place.
  if (scenario.contains("prefs")) {
    try {
      apply_scenario_prefs(engine.prefs(), scenario["prefs"]);
    } catch (const ScenarioError& e) {
      throw ScenarioError(std::string("\"prefs\": ") + e.what());
    }
  }
  // Walks the registry rather than the scenario, so settings apply in the map's key order,
  // whatever their order in the file.
  for (const auto& [key, setting] : scenario_settings()) {
    if (is_own_key(key) || !scenario.contains(key)) continue;
    try {
      setting(engine, scenario[key]);
    } catch (const std::exception& e) {
      throw ScenarioError("\"" + key + "\": " + e.what());
    }
  }

  ScenarioRun run(engine, frame_time, options.max_frames);
  for (size_t i = 0; i < steps.size(); ++i) {
    const std::string& kind = kinds[i];
    const std::string where = "steps[" + std::to_string(i) + "] (" + kind + "): ";
    try {
      // kind_of has already found this key in the table. Exceptions other than those caught below
      // leave run_scenario unchanged, without a step name or snapshots.
      scenario_steps().at(kind)(run, steps[i]);
    } catch (const StepGoalNotReached& e) {
      throw stopped_run<StepGoalNotReached>(where + e.what(), "goal not reached", run);
    } catch (const ScenarioError& e) {
      throw stopped_run<ScenarioError>(where + e.what(), "bad scenario", run);
    } catch (const BindingError& e) {
      throw stopped_run<ScenarioError>(where + e.what(), "bad scenario", run);
    } catch (const Value::exception& e) {
      // A parameter of the wrong JSON type that a step read without checking.
      throw stopped_run<ScenarioError>(where + e.what(), "bad scenario", run);
    }
  }
  return Value{{"result", "ok"}, {"snapshots", run.take_snapshots()}};
}

}  // namespace gallows
