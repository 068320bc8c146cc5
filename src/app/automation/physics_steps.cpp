// The runner's physics step: `{"teleport": SELECTOR, "position": [x, y, z],
// "rotation": [x, y, z]}` puts an object at a world pose, so that a scenario can walk the
// player into and out of trigger volumes. The physics world picks the pose up at its next
// step, as it does for any transform that moved.
#include <string>

#include "app/automation/scenario_steps.h"
#include "app/automation/selector.h"
#include "platform/core/engine.h"
#include "platform/data/json_text.h"

namespace gallows {
namespace {

Vec3 vector_of(const Value& step, const char* key) {
  const Value& v = step.at(key);
  // A kilometre-scale world: a million metres out is a typo, and past a float's range
  // the physics would take infinities.
  constexpr double kFarthest = 1e6;
  if (!v.is_array() || v.size() != 3 || !is_number_within(v[0], kFarthest) ||
      !is_number_within(v[1], kFarthest) || !is_number_within(v[2], kFarthest))
    throw ScenarioError(std::string("\"") + key +
                        "\" takes three numbers [x, y, z], each within 1000000, got " +
                        json_excerpt(v));
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

void teleport_step(ScenarioContext& context, const Value& step) {
  check_step_keys(step, {"teleport", "position", "rotation"});
  const Value& target = step["teleport"];
  if (!target.is_string() || target.get<std::string>().empty())
    throw ScenarioError("\"teleport\" takes a selector text, got " + json_excerpt(target));
  if (!step.contains("position")) throw ScenarioError("the step needs \"position\"");
  const Vec3 position = vector_of(step, "position");
  const std::string selector = target.get<std::string>();
  const SelectorTarget found = resolve_selector(context.engine(), selector);
  if (!found.object) throw ScenarioError("'" + selector + "' names no object to move");
  Transform& transform = found.object->transform();
  transform.set_position(position);
  if (step.contains("rotation")) transform.set_euler_angles(vector_of(step, "rotation"));
}

GALLOWS_SCENARIO_STEP("teleport", teleport_step);

}  // namespace
}  // namespace gallows
