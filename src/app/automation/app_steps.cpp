// Scenario steps for the device services the game asks the application for.
#include "app/automation/scenario_steps.h"
#include "platform/core/engine.h"
#include "platform/data/json_text.h"

namespace gallows {
namespace {

// {"online": false}: the device loses its internet connection ({"online": true} gives it
// back). Reachability reads change at once, between frames.
void online_step(ScenarioContext& context, const Value& step) {
  check_step_keys(step, {"online"});
  const Value& online = step["online"];
  if (!online.is_boolean())
    throw ScenarioError("\"online\" takes true or false, got " + json_excerpt(online));
  context.engine().app().set_online(online.get<bool>());
}
GALLOWS_SCENARIO_STEP("online", online_step);

}  // namespace
}  // namespace gallows
