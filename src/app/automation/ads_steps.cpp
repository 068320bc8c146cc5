// The simulated ad networks in scenarios: the top-level "ads" settings, the "ad" step that
// finishes, skips or closes the advert on the screen, and the snapshots' "ads" section.
#include "app/automation/scenario_steps.h"
#include "platform/core/engine.h"
#include "platform/data/json_text.h"
#include "platform/packages/ads/ad_simulation.h"

namespace gallows {
namespace {

// "ads": {"fill": 1.0, "latency": 0.5, "length": 5.0, "reward_after_close": false}; keys
// left out keep the values the run started with, and the command line's ad options win.
void ads_setting(Engine& engine, const Value& value) {
  ads::AdSimulation& simulation = ads::AdSimulation::of(engine);
  simulation.set_settings(
      ads::with_command_line(ads::settings_from_value(value, simulation.settings())));
}

// {"ad": "finish" | "skip" | "close", "ifShown": BOOL}: acts on the full-screen advert that
// is up, as the player would; its events reach the game in the next frame. With "ifShown"
// a scenario that does not know whether the game showed an advert goes on when none is up.
void ad_step(ScenarioContext& context, const Value& step) {
  check_step_keys(step, {"ad", "ifShown"});
  bool if_shown = false;
  if (step.contains("ifShown")) {
    if (!step["ifShown"].is_boolean())
      throw ScenarioError("\"ifShown\" takes true or false, got " + json_excerpt(step["ifShown"]));
    if_shown = step["ifShown"].get<bool>();
  }
  const Value& what = step["ad"];
  const auto action =
      what.is_string() ? ads::ad_action_from_name(what.get<std::string>()) : std::nullopt;
  if (!action)
    throw ScenarioError("\"ad\" takes \"finish\", \"skip\" or \"close\", got " +
                        json_excerpt(what));
  ads::AdSimulation& simulation = ads::AdSimulation::of(context.engine());
  if (if_shown && !simulation.advert_showing()) {
    log::info("scenario: no advert is up, so \"{}\" did nothing", what.get<std::string>());
    return;
  }
  const std::string problem = simulation.act(*action);
  if (!problem.empty()) throw ScenarioError(problem);
}
GALLOWS_SCENARIO_STEP("ad", ad_step);

Value ads_section(Engine& engine) {
  Value entries = Value::array();
  if (auto* simulation = engine.subsystem<ads::AdSimulation>()) {
    for (Value& entry : simulation->take_journal()) entries.push_back(std::move(entry));
  }
  return entries;
}

[[maybe_unused]] const bool registered = (register_scenario_setting("ads", ads_setting),
                                          register_snapshot_section("ads", ads_section), true);

}  // namespace
}  // namespace gallows
