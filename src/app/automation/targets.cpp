/*
 * Reads fields, writes fields and calls actions on a target already resolved from a selector.
 * Components and static holders are served through their registered type information, plain
 * objects through a small fixed table of fields and the single action SetActive. An unknown name
 * throws a ScenarioError that says what the target does offer. Work on a component runs inside
 * engine.guarded, with binding failures carried out of it separately so that they count as faults
 * of the scenario.
 */
#include "app/automation/targets.h"

#include <functional>
#include <optional>

#include "app/automation/scenario_steps.h"
#include "app/automation/value_rendering.h"
#include "platform/core/engine.h"
#include "platform/data/json_text.h"
#include "platform/data/live_resolver.h"
#include "platform/data/registry.h"

namespace gallows {
namespace {

// What an object itself offers a scenario, besides its components.
struct ObjectField {
  const char* name;
  std::function<Value(const GameObject&)> get;
  std::function<void(GameObject&, bool)> set_flag;  // null: read-only
};

// The table is static, so the pointers and references the lookups below hand out stay valid.
const std::vector<ObjectField>& object_fields() {
  // "active" and "activeSelf" read the same value, but only "active" has a setter; a write to
  // "activeSelf" is refused.
  static const std::vector<ObjectField> fields = {
      {"active", [](const GameObject& o) { return Value(o.active_self()); },
       [](GameObject& o, bool on) { o.set_active(on); }},
      {"activeSelf", [](const GameObject& o) { return Value(o.active_self()); }, nullptr},
      {"activeInHierarchy", [](const GameObject& o) { return Value(o.active_in_hierarchy()); },
       nullptr},
      {"name", [](const GameObject& o) { return Value(o.name()); }, nullptr},
      {"tag", [](const GameObject& o) { return Value(o.tag()); }, nullptr},
      {"layer", [](const GameObject& o) { return Value(o.layer()); }, nullptr},
  };
  return fields;
}

// Null when no field has that name; named_object_field turns this into the error.
const ObjectField* object_field(const std::string& name) {
  for (const auto& f : object_fields())
    if (name == f.name) return &f;
  return nullptr;
}

std::string in_quotes(std::string_view text) {
  return "'" + std::string(text) + "'";
}

std::string field_names(const TypeInfo& type) {
  std::string names;
  for (const FieldInfo* f : type.all_fields()) {
    if (!names.empty()) names += ", ";
    names += f->name;
  }
  return names;
}

std::string action_names(const TypeInfo& type) {
  std::string names;
  // Lists the type's own actions first, then those of each base in turn.
  for (const TypeInfo* t = &type; t; t = t->base()) {
    for (const auto& a : t->actions) {
      if (!names.empty()) names += ", ";
      names += a.name;
    }
  }
  return names.empty() ? "none" : names;
}

std::string object_field_names() {
  std::string names;
  for (const auto& f : object_fields()) {
    if (!names.empty()) names += ", ";
    names += f.name;
  }
  return names;
}

// Needs a target with a component or a holder. For a plain object both are null and the
// dereference would be invalid, so callers deal with objects first.
const TypeInfo& type_of(const SelectorTarget& target) {
  return target.component ? target.component->type() : *target.holder;
}

// Shared by reading and writing, so an unknown field gives the same message, with the list of
// valid names, in both.
const FieldInfo& registered_field(const SelectorTarget& target, std::string_view selector,
                                  const std::string& field) {
  const TypeInfo& type = type_of(target);
  const FieldInfo* info = type.field(field);
  if (!info)
    throw ScenarioError(in_quotes(selector) + " (" + type.name + ") has no field " +
                        in_quotes(field) + "; its fields are " + field_names(type));
  return *info;
}

const ObjectField& named_object_field(std::string_view selector, const std::string& field) {
  const ObjectField* info = object_field(field);
  if (!info)
    throw ScenarioError(in_quotes(selector) + " is an object, which has no field " +
                        in_quotes(field) + "; an object's fields are " + object_field_names() +
                        ", and a component's are reached with path:TypeName");
  return *info;
}

}  // namespace

Value read_target_field(Engine&, const SelectorTarget& target, std::string_view selector,
                        const std::string& field) {
  if (target.component || target.holder) {
    const FieldInfo& info = registered_field(target, selector, field);
    // For a static holder the component passed here is null, as its fields belong to no instance.
    return tidy_floats(info.get(target.component));
  }
  return named_object_field(selector, field).get(*target.object);
}

void write_target_field(Engine& engine, const SelectorTarget& target, std::string_view selector,
                        const std::string& field, const Value& value) {
  // The checks run from name to access to value: setting "name" is refused as not settable
  // whatever the value, and "active" given 1 instead of true is refused for its type.
  if (!target.component && !target.holder) {
    const ObjectField& info = named_object_field(selector, field);
    if (!info.set_flag)
      throw ScenarioError("the field " + in_quotes(field) + " of an object cannot be set");
    if (!value.is_boolean())
      throw ScenarioError(in_quotes(field) + " takes true or false, got " + json_excerpt(value));
    info.set_flag(*target.object, value.get<bool>());
    return;
  }
  const FieldInfo& info = registered_field(target, selector, field);
  if (info.read_only)
    throw ScenarioError("the field " + in_quotes(field) + " of " + type_of(target).name +
                        " cannot be set");
  LiveRefResolver resolver(engine);
  // Holds the message of a value that does not fit the field. The BindingError is caught inside
  // the callback so that guarded does not see it as a failure of the game, and it is raised as a
  // ScenarioError once guarded has returned.
  std::optional<std::string> unfit;
  auto assign = [&] {
    try {
      info.set(target.component, value, resolver);
    } catch (const BindingError& e) {
      unfit = e.what();
    }
  };
  if (target.component) {
    // Property setters are game code: their failures are the game's, not the scenario's.
    engine.guarded(*target.component, "set " + field, assign);
  } else {
    // A holder has no component to give to guarded, so exceptions other than BindingError go
    // straight to the caller.
    assign();
  }
  if (unfit) throw ScenarioError(in_quotes(field) + " of " + type_of(target).name + ": " + *unfit);
}

void call_target_action(Engine& engine, const SelectorTarget& target, std::string_view selector,
                        const std::string& action, const std::vector<Value>& args) {
  if (target.holder)
    throw ScenarioError(in_quotes(selector) +
                        " is a static holder, which has fields but no actions");
  if (!target.component) {
    if (action != "SetActive")
      throw ScenarioError(in_quotes(selector) + " is an object, whose only action is SetActive; " +
                          "a component's actions are reached with path:TypeName");
    // The count is tested first, so args[0] exists when its type is read. The call then has the
    // same effect as writing the field "active".
    if (args.size() != 1 || !args[0].is_boolean())
      throw ScenarioError("SetActive takes one argument, true or false");
    target.object->set_active(args[0].get<bool>());
    return;
  }
  Component& component = *target.component;
  const ActionInfo* info = component.type().action(action);
  if (!info)
    throw ScenarioError(in_quotes(selector) + " (" + component.type_name() + ") has no action " +
                        in_quotes(action) + "; its actions are " + action_names(component.type()));
  LiveRefResolver resolver(engine);
  // Same arrangement as in write_target_field: arguments that do not bind are noted inside the
  // guarded call and reported after it, while other failures of the action are left to guarded.
  std::optional<std::string> unfit;
  engine.guarded(component, action, [&] {
    try {
      info->call(&component, args, resolver);
    } catch (const BindingError& e) {
      unfit = e.what();
    }
  });
  // Prefixed with type and action, as in "Door.Open: ..."; the runner puts the step's position in
  // front of that.
  if (unfit) throw ScenarioError(component.type_name() + "." + action + ": " + *unfit);
}

}  // namespace gallows
