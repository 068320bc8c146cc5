#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/automation/selector.h"
#include "platform/data/value.h"

namespace gallows {

// Fields and actions of what a selector named: a component's registered fields and
// actions, a static holder's fields, or an object's own few (active, activeSelf,
// activeInHierarchy, name, tag, layer; SetActive). Each throws ScenarioError when the
// scenario asks for something that is not there or passes a value that does not fit;
// failures of game code are logged as the engine logs them and the run goes on.
Value read_target_field(Engine& engine, const SelectorTarget& target, std::string_view selector,
                        const std::string& field);
void write_target_field(Engine& engine, const SelectorTarget& target, std::string_view selector,
                        const std::string& field, const Value& value);
void call_target_action(Engine& engine, const SelectorTarget& target, std::string_view selector,
                        const std::string& action, const std::vector<Value>& args);

}  // namespace gallows
