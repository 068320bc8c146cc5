/*
 * Runs an action named by text on a component of an object, and turns such bindings into scene
 * JSON and back. Decoding checks a binding against the registered actions of its target, but keeps
 * neither the component nor the action record it finds. invoke() therefore searches again through
 * call_action on each call, and a binding still works when the target's components have changed
 * since.
 */
#include "platform/data/action_binding.h"

#include "platform/core/engine.h"
#include "platform/data/json_text.h"
#include "platform/data/live_resolver.h"

namespace gallows {

bool call_action(GameObject& object, const std::string& component_type, const std::string& action,
                 const std::vector<Value>& args) {
  Component* target = nullptr;
  const ActionInfo* info = nullptr;
  for (const auto& c : object.components()) {
    // A component on its way out is passed over, so a later one with the same action can still
    // answer.
    if (c->being_destroyed()) continue;
    if (!component_type.empty() && !c->type().is_a(component_type)) continue;
    if (const ActionInfo* found = c->type().action(action)) {
      target = c.get();
      info = found;
      break;
    }
  }
  if (!info) {
    log::warn("'{}' has no {} with an action named '{}'", object.path(),
              component_type.empty() ? std::string("component") : component_type, action);
    return false;
  }
  Engine& engine = object.engine();
  LiveRefResolver resolver(engine);
  // Stays false unless the call returns normally, so a caught BindingError gives false as well.
  bool finished = false;
  engine.guarded(*target, action, [&] {
    try {
      info->call(target, args, resolver);
      finished = true;
    } catch (const BindingError& e) {
      log::error("{}.{} on '{}' was called with unfit arguments: {}", target->type_name(), action,
                 object.path(), e.what());
    }
  });
  return finished;
}

bool ActionBinding::invoke() const {
  GameObject* object = target.get();
  if (!object) {
    log::warn("the target of the bound action '{}' is missing", action);
    return false;
  }
  return call_action(*object, component, action, args);
}

bool ActionBinding::operator==(const ActionBinding& other) const {
  return target == other.target && component == other.component && action == other.action &&
         args == other.args;
}

Value FieldCodec<ActionBinding>::encode(const ActionBinding& binding) {
  Value out{{"target", encode_object_ref(binding.target.get())}, {"action", binding.action}};
  // Left out when empty; decode then leaves the field empty, which again means the first component
  // that has the action.
  if (!binding.component.empty()) out["component"] = binding.component;
  out["args"] = binding.args;
  return out;
}

void FieldCodec<ActionBinding>::decode(ActionBinding& out, const Value& v, RefResolver& resolver) {
  if (!v.is_object() || !v.contains("action") || !v["action"].is_string())
    throw BindingError("expected {\"target\", \"action\", \"args\"}, got " + json_excerpt(v));
  // A misspelled key such as "arg" fails here instead of quietly giving a binding without
  // arguments.
  for (const auto& [key, value] : v.items()) {
    if (key != "target" && key != "component" && key != "action" && key != "args")
      throw BindingError("unknown key '" + key + "' in an action binding");
  }
  // Filled in a local and moved out at the end, so a throw on the way leaves `out` as it was.
  ActionBinding binding;
  binding.target = resolver.resolve_object(v.value("target", Value()));
  if (v.contains("component")) {
    if (!v["component"].is_string()) throw BindingError("component must be a type name");
    binding.component = v["component"].get<std::string>();
  }
  binding.action = v["action"].get<std::string>();
  if (v.contains("args")) {
    if (!v["args"].is_array()) throw BindingError("args must be a list");
    for (const auto& arg : v["args"]) binding.args.push_back(arg);
  }
  // Check what can be checked before the game runs: the action exists on the target.
  if (GameObject* object = binding.target.get()) {
    bool found = false;
    for (const auto& c : object->components()) {
      if (!binding.component.empty() && !c->type().is_a(binding.component)) continue;
      if (const ActionInfo* info = c->type().action(binding.action)) {
        found = true;
        // An action that takes one argument, bound with "args": [], throws "takes 1 argument(s), 0
        // bound".
        if (info->arguments.size() != binding.args.size())
          throw BindingError(binding.action + " takes " + std::to_string(info->arguments.size()) +
                             " argument(s), " + std::to_string(binding.args.size()) + " bound");
        break;
      }
    }
    if (!found)
      throw BindingError("'" + object->path() + "' has no action named '" + binding.action + "'");
  }
  out = std::move(binding);
}

void FieldCodec<ActionBinding>::copy(ActionBinding& to, const ActionBinding& from,
                                     const CloneMap& map) {
  to = from;
  // Must follow the assignment, which would otherwise overwrite the mapped target with the
  // source's own.
  codec_copy(to.target, from.target, map);
}

}  // namespace gallows
