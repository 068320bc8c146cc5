// The "click" step: a mouse click through the UI event system, as a player would make it.
#include "app/automation/ui_steps.h"

#include <fmt/format.h>

#include "app/automation/scenario_steps.h"
#include "app/automation/selector.h"
#include "platform/core/engine.h"
#include "platform/data/json_text.h"
#include "platform/input/input.h"
#include "platform/ui/click_diagnosis.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_system.h"

namespace gallows {
namespace {

bool is_within(const GameObject* object, const GameObject& ancestor) {
  for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
    if (&t->game_object() == &ancestor) return true;
  return false;
}

// Clicks (press and release in one frame, which the step runs), then says in one warning
// line what the click really did when that is not what a click on the target does: what
// it clicked instead, what took the pointer without handling it, or that nothing was
// there. A click that ran a handler of its target says nothing.
void click_step(ScenarioContext& context, const Value& step) {
  check_step_keys(step, {"click"});
  Engine& engine = context.engine();
  const ScreenTarget target = screen_target(engine, step["click"], "click");
  std::optional<std::string> blocked;
  Ref<Component> expected;
  if (target.object) {
    blocked = why_clicks_miss(*target.object);
    expected = find_handler<PointerClickHandler>(target.object).first;
  }
  Input& in = input_of(engine);
  in.mouse_down(target.point);
  in.mouse_up(target.point);
  context.advance_frames(1);

  const EventSystem::Release* release = ui_of(engine).events().last_release(kMousePointer);
  const ClickOutcome outcome = describe_click(release, target.point);
  if (!target.object) {
    if (!outcome.handler_ran) log::warn("click at {} did nothing: {}", target.label, outcome.text);
    return;
  }
  // The handler that ran is the target's own: the one a click on it goes to, or, for a
  // target without one, a handler on the target itself.
  const bool own_handler =
      outcome.handler_ran &&
      (expected.was_set() ? release->press_receiver == expected
                          : is_within(release->pressed_on.get(), *target.object));
  if (own_handler) {
    // A locked button still takes the press, and ignores it.
    if (blocked) log::warn("click on {} did nothing: {}", target.label, *blocked);
    return;
  }
  if (outcome.handler_ran) {
    log::warn("click on {} missed it{} and {} instead", target.label,
              blocked ? " (" + *blocked + ")" : std::string(), outcome.text);
    return;
  }
  std::string why = blocked ? *blocked + "; " + outcome.text : outcome.text;
  if (!blocked && !expected.was_set() && release &&
      is_within(release->pressed_on.get(), *target.object))
    why = "it takes no clicks (no Button or other pointer handler on it or its parents)";
  log::warn("click on {} did nothing: {}", target.label, why);
}

GALLOWS_SCENARIO_STEP("click", click_step);

}  // namespace

ScreenTarget screen_target(Engine& engine, const Value& where, const char* key) {
  ScreenTarget target;
  // Far off any screen, but a float holds it exactly enough and no pixel maths overflows.
  constexpr double kFarthest = 1e6;
  if (where.is_array() && where.size() == 2 && is_number_within(where[0], kFarthest) &&
      is_number_within(where[1], kFarthest)) {
    target.point = {where[0].get<float>(), where[1].get<float>()};
    target.label = fmt::format("({}, {})", target.point.x, target.point.y);
    return target;
  }
  if (!where.is_string() || where.get<std::string>().empty())
    throw ScenarioError(std::string("\"") + key +
                        "\" takes a selector of a UI object or a screen point [x, y], got " +
                        json_excerpt(where));
  const std::string selector = where.get<std::string>();
  const SelectorTarget found = resolve_selector(engine, selector);
  if (!found.object)
    throw ScenarioError("'" + selector + "' names no object, so it has no place on the screen");
  const RectTransform* rect = found.object->get_component<RectTransform>();
  if (!rect)
    throw ScenarioError("'" + found.object->path() +
                        "' has no RectTransform; give a screen point [x, y] for it instead");
  if (!root_canvas_of(*found.object))
    throw ScenarioError("'" + found.object->path() +
                        "' is on no canvas, so it has no place on the screen");
  target.object = found.object;
  target.point = rect->screen_center();
  target.label = "'" + found.object->path() + "'";
  return target;
}

}  // namespace gallows
