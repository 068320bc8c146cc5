/*
 * Puts into words why a click on a UI element fails, and what a press and release did.
 * why_clicks_miss inspects the element as it stands now and returns the first obstacle it finds,
 * from an inactive object through canvas, graphics and groups to the control itself.
 * describe_click judges nothing afresh: it reads the event system's Release record, so it should
 * be given the record of the pointer that made the click.
 */
#include "platform/ui/click_diagnosis.h"

#include <cstdio>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_layout.h"

namespace gallows {
namespace {

std::string path_of(const Component& component) {
  return component.game_object().path();
}

std::string point_text(Vec2 point) {
  char text[64];
  std::snprintf(text, sizeof(text), "(%g, %g)", point.x, point.y);
  return text;
}

}  // namespace

std::optional<std::string> why_clicks_miss(const GameObject& element) {
  if (!element.active_in_hierarchy()) {
    // The climb goes on to the root and the last match wins, so the topmost inactive object is
    // named: with Panel and Button both inactive in Canvas/Panel/Button, the text names
    // Canvas/Panel.
    const GameObject* inactive = &element;
    for (const Transform* t = &element.transform(); t; t = t->parent())
      if (!t->game_object().active_self()) inactive = &t->game_object();
    return "it is hidden: '" + inactive->path() + "' is inactive";
  }
  const Canvas* canvas = root_canvas_of(element);
  if (!canvas) return std::string("it is not on a canvas");
  if (!canvas->enabled()) return "it is hidden: the canvas '" + path_of(*canvas) + "' is disabled";

  const std::vector<Graphic*> graphics = element.get_components<Graphic>();
  // An element without graphics counts as shown, which also means front() below is reached only
  // when the list has an entry. One enabled graphic among several is enough.
  bool shown = graphics.empty();
  for (const Graphic* graphic : graphics) shown = shown || graphic->enabled();
  if (!shown) return "it is hidden: its " + graphics.front()->type_name() + " is disabled";

  const GroupEffects groups = group_effects_at(element);
  if (groups.transparent)
    return "it is transparent: the CanvasGroup on '" + path_of(*groups.transparent) +
           "' has alpha 0";
  if (groups.passes_pointer)
    return "the pointer passes through it: the CanvasGroup on '" + path_of(*groups.passes_pointer) +
           "' does not block raycasts";

  const Component* receiver = find_handler<PointerClickHandler>(&element).first;
  // The receiver may sit on an ancestor. When it is not a Selectable, a group that is not
  // interactable is no obstacle, so nothing is reported.
  if (const auto* control = dynamic_cast<const Selectable*>(receiver)) {
    if (!control->interactable) return "it is not interactable";
    if (groups.not_interactable)
      return "it is not interactable: the CanvasGroup on '" + path_of(*groups.not_interactable) +
             "' is not interactable";
  }
  return std::nullopt;
}

ClickOutcome describe_click(const EventSystem::Release* release, Vec2 point) {
  ClickOutcome outcome;
  const GameObject* landed = release ? release->pressed_on.get() : nullptr;
  // Covers a missing record as well as a press whose object reads null.
  if (!landed) {
    outcome.text = "nothing at " + point_text(point) + " takes pointer input";
    return outcome;
  }
  // The receiver may have destroyed itself in its handler; it still ran.
  if (release->press_receiver.was_set()) {
    outcome.handler_ran = true;
    outcome.receiver = release->press_receiver.get();
    outcome.clicked = release->clicked;
    // A null receiver has no path any more, so the text falls back on the object the press landed
    // on.
    const std::string who = outcome.receiver ? "'" + path_of(*outcome.receiver) + "'"
                                             : "a handler on '" + landed->path() + "'";
    outcome.text = (outcome.clicked ? "clicked " : "pressed ") + who;
    return outcome;
  }
  if (release->scene_receiver.was_set()) {
    outcome.handler_ran = true;
    outcome.receiver = release->scene_receiver.get();
    outcome.text = "pressed the scene object '" + landed->path() + "'";
    return outcome;
  }
  outcome.text = "the pointer at " + point_text(point) +
                 (release->over_ui ? " landed on '" : " reached the scene object '") +
                 landed->path() + "', which takes no clicks";
  return outcome;
}

}  // namespace gallows
