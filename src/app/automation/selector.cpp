/*
 * Resolves selector text to the object, component or static holder it names. The form of the text
 * picks the branch: a tag prefix first, then a ':', then a '/', and otherwise a bare word. Once a
 * form is picked, a failed lookup throws instead of trying the next form; only a bare word has
 * several meanings tried in turn.
 */
#include "app/automation/selector.h"

#include "app/automation/scenario_steps.h"
#include "platform/core/engine.h"
#include "platform/data/registry.h"

namespace gallows {
namespace {

constexpr std::string_view kTagPrefix = "tag:";

// The first live component of the type, preferring one that runs: scenarios mean the
// manager that is in charge, not a disabled spare that happens to come first.
Component* first_component_of(Engine& engine, std::string_view type_name) {
  // running ends the search, while any remembers the first match of whatever state as the
  // fallback. Both stay null when no component matches.
  Component* running = nullptr;
  Component* any = nullptr;
  engine.for_each_object([&](GameObject& object) {
    // A return ends only this call of the lambda, so after a running component is found the
    // remaining visits fall through here.
    if (running || object.being_destroyed()) return;
    for (const auto& c : object.components()) {
      if (c->being_destroyed() || !c->type().is_a(type_name)) continue;
      if (!any) any = c.get();
      if (c->enabled() && object.active_in_hierarchy()) {
        running = c.get();
        return;
      }
    }
  });
  return running ? running : any;
}

// Takes the whole selector besides the path only for the message: for "a/b:Door" the path is
// "a/b".
SelectorTarget object_at(Engine& engine, std::string_view path, std::string_view selector) {
  GameObject* object = engine.find_path(path);
  if (!object)
    throw ScenarioError("'" + std::string(selector) + "' matches nothing: there is no object at '" +
                        std::string(path) + "'");
  return {object, nullptr, nullptr};
}

}  // namespace

SelectorTarget resolve_selector(Engine& engine, std::string_view selector) {
  const std::string text(selector);
  if (selector.empty()) throw ScenarioError("the selector is empty");

  // Has to precede the ':' split, which would otherwise read "tag:Enemy" as an object "tag" with a
  // component type "Enemy".
  if (selector.starts_with(kTagPrefix)) {
    const std::string_view tag = selector.substr(kTagPrefix.size());
    GameObject* object = engine.find_with_tag(tag);
    if (!object)
      throw ScenarioError("'" + text +
                          "' matches nothing: no object active in the hierarchy is tagged '" +
                          std::string(tag) + "'");
    return {object, nullptr, nullptr};
  }

  // Object names may hold anything but '/', so the type is what follows the last ':'.
  if (const size_t colon = selector.rfind(':'); colon != std::string_view::npos) {
    // "Room/a:b:Door" splits into the path "Room/a:b" and the type "Door".
    const std::string_view path = selector.substr(0, colon);
    const std::string type_name(selector.substr(colon + 1));
    if (path.empty() || type_name.empty())
      throw ScenarioError("'" + text + "' is not a selector: expected path/to/object:TypeName");
    // Checked before the object is looked up, so a misspelt type is reported as such even when the
    // path is wrong too.
    if (!Registry::instance().find(type_name))
      throw ScenarioError("'" + text + "' matches nothing: there is no registered type '" +
                          type_name + "'");
    SelectorTarget target = object_at(engine, path, selector);
    target.component = target.object->get_component(type_name);
    if (!target.component)
      throw ScenarioError("'" + text + "' matches nothing: '" + target.object->path() +
                          "' has no " + type_name);
    return target;
  }

  if (selector.find('/') != std::string_view::npos) return object_at(engine, selector, selector);

  // A bare word: a type name, then a static holder, then a root object.
  const bool is_type = Registry::instance().find(selector) != nullptr;
  // A registered type without a live component is not yet a failure, since the word may still name
  // a holder or root object. is_type is kept to choose the right message at the end.
  if (is_type) {
    if (Component* component = first_component_of(engine, selector))
      return {&component->game_object(), component, nullptr};
  }
  if (const TypeInfo* holder = Registry::instance().find_holder(selector))
    return {nullptr, nullptr, holder};
  if (GameObject* object = engine.find_path(selector)) return {object, nullptr, nullptr};
  if (is_type)
    throw ScenarioError(
        "'" + text +
        "' matches nothing: no component of that type exists and no root object has that name");
  throw ScenarioError(
      "'" + text +
      "' matches nothing: it is not a registered type, a static holder or a root object");
}

}  // namespace gallows
