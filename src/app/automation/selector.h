#pragma once

#include <string>
#include <string_view>

namespace gallows {

class Component;
class Engine;
class GameObject;
struct TypeInfo;

// What a scenario selector names:
//   TypeName              the first enabled component of that type on an active object, in
//                         hierarchy order, or else the first that exists
//   path/to/object        names from the scene root joined by '/'
//   path/to/object:Type   that object's component of that type
//   tag:Tag               the first object active in the hierarchy with that tag
//   HolderName            a registered static holder (its static fields)
struct SelectorTarget {
  GameObject* object = nullptr;      // set for object, component and tag selectors
  Component* component = nullptr;    // set when a component is named
  const TypeInfo* holder = nullptr;  // set for static holders
};

// Throws ScenarioError when the selector matches nothing.
SelectorTarget resolve_selector(Engine& engine, std::string_view selector);

}  // namespace gallows
