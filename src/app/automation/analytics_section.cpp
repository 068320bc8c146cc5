// Each snapshot lists the analytics events sent since the previous one, so a scenario
// can check what the game reported without reading the journal file.
#include "app/automation/scenario_steps.h"
#include "platform/core/engine.h"
#include "platform/packages/analytics/analytics_recorder.h"

namespace gallows {
namespace {

Value analytics_section(Engine& engine) {
  Value events = Value::array();
  if (auto* recorder = engine.subsystem<analytics::AnalyticsRecorder>()) {
    for (Value& event : recorder->take_recent()) events.push_back(std::move(event));
  }
  return events;
}

[[maybe_unused]] const bool registered =
    (register_snapshot_section("analytics", analytics_section), true);

}  // namespace
}  // namespace gallows
