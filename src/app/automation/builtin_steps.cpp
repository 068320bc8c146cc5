// The runner's own step kinds. Each checks its parameters and throws ScenarioError with
// the reason; the runner adds which step it was.
#include <cmath>
#include <filesystem>
#include <limits>

#include "app/automation/prefs_step.h"
#include "app/automation/scenario_registry.h"
#include "app/automation/selector.h"
#include "app/automation/snapshot.h"
#include "app/automation/targets.h"
#include "platform/core/engine.h"
#include "platform/data/json_text.h"

namespace gallows {
namespace {

std::string selector_of(const Value& step, const char* key) {
  const Value& v = step.at(key);
  if (!v.is_string() || v.get<std::string>().empty())
    throw ScenarioError(std::string("\"") + key + "\" takes a selector text, got " +
                        json_excerpt(v));
  return v.get<std::string>();
}

std::string name_of(const Value& step, const char* key) {
  if (!step.contains(key)) throw ScenarioError(std::string("the step needs \"") + key + "\"");
  const Value& v = step.at(key);
  if (!v.is_string() || v.get<std::string>().empty())
    throw ScenarioError(std::string("\"") + key + "\" takes a name, got " + json_excerpt(v));
  return v.get<std::string>();
}

void run_frames(ScenarioContext& context, uint64_t count) {
  constexpr uint64_t kChunk = static_cast<uint64_t>(std::numeric_limits<int>::max());
  while (count > 0) {
    const uint64_t now = std::min(count, kChunk);
    context.advance_frames(static_cast<int>(now));
    count -= now;
  }
}

// The first error logged since `mark`, the loader's reason for refusing a scene.
std::string first_error_since(size_t mark) {
  const auto& entries = log::capture();
  for (size_t i = mark; i < entries.size(); ++i)
    if (entries[i].level == LogLevel::kError) return entries[i].text;
  return "see the log";
}

void open_step(ScenarioContext& context, const Value& step) {
  check_step_keys(step, {"open"});
  const Value& target = step["open"];
  if (!target.is_string() || target.get<std::string>().empty())
    throw ScenarioError("\"open\" takes a build name or a scene file path, got " +
                        json_excerpt(target));
  const std::string name = target.get<std::string>();
  Engine& engine = context.engine();
  SceneManager& scenes = engine.scenes();
  if (scenes.load_pending())
    throw ScenarioError("a scene load started by the game is still pending");
  std::string request = name;
  // A scene file named relative to where the run started, wherever the engine looks later.
  if (scenes.build_index_of(name) < 0 && std::filesystem::path(name).extension() == ".json") {
    std::error_code error;
    const auto absolute = std::filesystem::absolute(name, error);
    if (!error) request = absolute.string();
  }
  const Scene* before = &engine.active_scene();
  const size_t mark = log::capture().size();
  if (!scenes.load(request))
    throw ScenarioError("there is no scene '" + name +
                        "' in the build list and no scene file (.json) at that path");
  // A load between frames completes inside the call; a scene that could not be read
  // leaves the old one in place.
  if (&engine.active_scene() == before)
    throw ScenarioError("the scene '" + name + "' could not be opened: " + first_error_since(mark));
}

// Far more frames than any run needs (tests ask for 2e9 to mean "until killed"); a
// bigger count is a typo, not a wish.
constexpr uint64_t kMostFrames = 10'000'000'000;
constexpr double kMostSeconds = 24 * 60 * 60;

void frames_step(ScenarioContext& context, const Value& step) {
  check_step_keys(step, {"frames"});
  const Value& count = step["frames"];
  const bool whole =
      count.is_number_unsigned() || (count.is_number_integer() && count.get<int64_t>() >= 0);
  if (!whole || count.get<uint64_t>() > kMostFrames)
    throw ScenarioError("\"frames\" takes a whole number of frames from 0 to 10000000000, got " +
                        json_excerpt(count));
  run_frames(context, count.get<uint64_t>());
}

void seconds_step(ScenarioContext& context, const Value& step) {
  check_step_keys(step, {"seconds"});
  const Value& seconds = step["seconds"];
  if (!seconds.is_number() || !(seconds.get<double>() >= 0) ||
      !(seconds.get<double>() <= kMostSeconds))
    throw ScenarioError("\"seconds\" takes a number of seconds from 0 to 86400, got " +
                        json_excerpt(seconds));
  const double frame_time = context.frame_time();
  // Real time rounded up to whole frames. The frame time is a float, so the quotient
  // can land a relative hair above a whole count that is really meant. The runner's
  // frame time is at least 0.0001 s, so the count stays far inside 64 bits.
  const double frames = std::ceil(seconds.get<double>() / frame_time * (1 - 1e-6));
  run_frames(context, static_cast<uint64_t>(std::max(0.0, frames)));
}

void prefs_step(ScenarioContext& context, const Value& step) {
  check_step_keys(step, {"prefs"});
  apply_scenario_prefs(context.engine().prefs(), step["prefs"]);
}

void call_step(ScenarioContext& context, const Value& step) {
  check_step_keys(step, {"call", "action", "args"});
  const std::string selector = selector_of(step, "call");
  const std::string action = name_of(step, "action");
  std::vector<Value> args;
  if (step.contains("args")) {
    if (!step["args"].is_array())
      throw ScenarioError("\"args\" takes a list, got " + json_excerpt(step["args"]));
    for (const auto& arg : step["args"]) args.push_back(arg);
  }
  Engine& engine = context.engine();
  call_target_action(engine, resolve_selector(engine, selector), selector, action, args);
}

void set_step(ScenarioContext& context, const Value& step) {
  check_step_keys(step, {"set", "field", "value"});
  const std::string selector = selector_of(step, "set");
  const std::string field = name_of(step, "field");
  if (!step.contains("value")) throw ScenarioError("the step needs \"value\"");
  Engine& engine = context.engine();
  write_target_field(engine, resolve_selector(engine, selector), selector, field, step["value"]);
}

// Stands in until the user interface registers its own "click".
void click_step(ScenarioContext&, const Value&) {
  throw ScenarioError("no user interface yet");
}

void snapshot_step(ScenarioContext& context, const Value& step) {
  for (const auto& [key, value] : step.items()) {
    if (key == "snapshot" || key == "get" || snapshot_parameters().contains(key)) continue;
    std::string takes = "\"snapshot\", \"get\"";
    for (const auto& [name, parameter] : snapshot_parameters()) takes += ", \"" + name + "\"";
    throw ScenarioError("unknown key \"" + key + "\" (this step takes " + takes + ")");
  }
  const Value& label = step["snapshot"];
  if (!label.is_string())
    throw ScenarioError("\"snapshot\" takes a label text, got " + json_excerpt(label));
  Engine& engine = context.engine();
  Value values = Value::array();
  if (step.contains("get")) {
    const Value& gets = step["get"];
    if (!gets.is_array()) throw ScenarioError("\"get\" takes a list of {\"of\", \"field\"}");
    for (size_t i = 0; i < gets.size(); ++i) {
      const Value& get = gets[i];
      try {
        if (!get.is_object() || !get.contains("of"))
          throw ScenarioError("expected {\"of\": SELECTOR, \"field\": NAME}, got " +
                              json_excerpt(get));
        check_step_keys(get, {"of", "field"});
        const std::string selector = selector_of(get, "of");
        const std::string field = name_of(get, "field");
        values.push_back(
            read_target_field(engine, resolve_selector(engine, selector), selector, field));
      } catch (const ScenarioError& e) {
        throw ScenarioError("get[" + std::to_string(i) + "]: " + e.what());
      }
    }
  }
  Value snapshot = take_snapshot(engine, label.get<std::string>(), std::move(values));
  for (const auto& [key, parameter] : snapshot_parameters()) {
    // The fixed keys are the format other tools read; a parameter cannot replace them.
    if (step.contains(key) && !snapshot.contains(key)) snapshot[key] = parameter(engine, step[key]);
  }
  context.add_snapshot(std::move(snapshot));
}

}  // namespace

void apply_scenario_prefs(SettingsStore& prefs, const Value& entries) {
  if (!entries.is_object())
    throw ScenarioError("\"prefs\" takes {\"KEY\": integer or null, ...}, got " +
                        json_excerpt(entries));
  for (const auto& [key, value] : entries.items()) {
    if (value.is_null()) continue;
    const bool whole =
        value.is_number_integer() ||
        (value.is_number_float() && std::floor(value.get<double>()) == value.get<double>());
    if (!whole || value.get<double>() < std::numeric_limits<int>::min() ||
        value.get<double>() > std::numeric_limits<int>::max())
      throw ScenarioError("the setting \"" + key + "\" takes an integer or null, got " +
                          json_excerpt(value));
  }
  for (const auto& [key, value] : entries.items()) {
    // A change the store could not save (it has logged why) is not claimed as made.
    if (value.is_null()) {
      if (prefs.delete_key(key))
        log::info("scenario: deleted the setting \"{}\"", key);
      else
        log::warn("scenario: deleted the setting \"{}\" for this run only", key);
    } else {
      const int number = static_cast<int>(value.get<double>());
      if (prefs.set_int(key, number))
        log::info("scenario: set the setting \"{}\" to {}", key, number);
      else
        log::warn("scenario: set the setting \"{}\" to {} for this run only", key, number);
    }
  }
}

void add_builtin_steps(std::map<std::string, ScenarioStep>& steps) {
  steps["open"] = open_step;
  steps["frames"] = frames_step;
  steps["seconds"] = seconds_step;
  steps["prefs"] = prefs_step;
  steps["call"] = call_step;
  steps["set"] = set_step;
  steps["click"] = click_step;
  steps["snapshot"] = snapshot_step;
}

}  // namespace gallows
