/*
 * Builds the JSON record of one snapshot: the fixed entries first, then one for each registered
 * section whose name does not clash with them. Taking a snapshot changes state, because it drains
 * the captured log, so two in a row need not be equal.
 */
#include "app/automation/snapshot.h"

#include "app/automation/scenario_registry.h"
#include "app/automation/value_rendering.h"
#include "platform/core/engine.h"

namespace gallows {

Value take_snapshot(Engine& engine, const std::string& label, Value values) {
  Value prefs = Value::object();
  for (const auto& [key, value] : engine.prefs().all()) prefs[key] = value;
  Value log = Value::array();
  // Draining hands each captured entry to one snapshot only. It happens before the sections run,
  // so anything a section logs is left for the next snapshot.
  for (const LogEntry& entry : log::drain_capture())
    log.push_back({{"level", log_level_name(entry.level)}, {"text", entry.text}});

  Value snapshot = {
      {"label", label},
      {"frame", engine.time().frame_count},
      {"time", engine.time().time},
      {"timeScale", tidy_floats(engine.time().time_scale)},
      {"scene",
       {{"name", engine.scenes().active_scene_name()},
        {"index", engine.scenes().active_scene_index()}}},
      {"prefs", std::move(prefs)},
      {"values", std::move(values)},
      {"log", std::move(log)},
  };
  for (const auto& [name, section] : snapshot_sections()) {
    // The fixed sections are the format other tools read; a module cannot replace them.
    if (snapshot.contains(name)) continue;
    snapshot[name] = section(engine);
  }
  return snapshot;
}

}  // namespace gallows
