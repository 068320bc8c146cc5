#pragma once

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/data/type_builder.h"

namespace gallows {

// A call bound in scene data: a button's click listener, a timeline signal. Names a
// target object, optionally the component type on it, a registered action and its
// arguments:
//   {"target": "Canvas/Manager", "component": "Guimanager", "action": "SelectLevel", "args": [2]}
struct ActionBinding {
  Ref<GameObject> target;
  std::string component;  // empty: the first component of the target that has the action
  std::string action;
  std::vector<Value> args;

  // Calls the action. A missing target or action logs a warning; a failure inside the
  // action is logged as an error naming the component and action. Returns whether the
  // action ran to its end.
  bool invoke() const;
  bool operator==(const ActionBinding& other) const;
};

template <>
struct FieldCodec<ActionBinding> {
  static constexpr FieldKind kind = FieldKind::kString;
  static Value encode(const ActionBinding& binding);
  static void decode(ActionBinding& out, const Value& v, RefResolver& resolver);
  static void copy(ActionBinding& to, const ActionBinding& from, const CloneMap& map);
};

// Calls a registered action by name with arguments on the first component of `object`
// whose type has it (or on the component of type `component_type`). Same reporting as
// ActionBinding::invoke.
bool call_action(GameObject& object, const std::string& component_type, const std::string& action,
                 const std::vector<Value>& args);

}  // namespace gallows
