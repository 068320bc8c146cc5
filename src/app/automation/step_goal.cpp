// Steps that run frames until a goal is reached ("until", "walk") share their time limit
// and their frame loop; a missed goal ends the run with status 3 (StepGoalNotReached).
#include <cmath>

#include "app/automation/scenario_steps.h"
#include "platform/core/engine.h"
#include "platform/data/json_text.h"

namespace gallows {

double step_within_seconds(const Value& step, double default_seconds) {
  if (!step.contains("within")) return default_seconds;
  const Value& within = step.at("within");
  constexpr double kLongest = 24 * 60 * 60;
  if (!within.is_number() || !std::isfinite(within.get<double>()) || !(within.get<double>() > 0) ||
      within.get<double>() > kLongest)
    throw ScenarioError("\"within\" takes game seconds, above 0 and at most 86400, got " +
                        json_excerpt(within));
  return within.get<double>();
}

bool run_frames_until(ScenarioContext& context, double within_seconds,
                      const std::function<bool()>& reached) {
  Engine& engine = context.engine();
  double waited = 0;
  while (!reached()) {
    // The last frame may overshoot the limit by less than a frame; one more check after it.
    if (waited >= within_seconds) return false;
    const double before = engine.time().time;
    context.advance_frames(1);
    const double passed = engine.time().time - before;
    waited += passed > 0 ? passed : context.frame_time();
  }
  return true;
}

}  // namespace gallows
