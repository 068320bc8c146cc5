#pragma once

#include <optional>
#include <string_view>

#include <string>

#include "platform/core/errors.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "tutorial/player_trigger.h"

// Small helpers the level's trigger components share.
namespace game::level {

using game::tutorial::is_player;

// A whole decimal number filling the text ("12", "-3"), or nothing ("", "1a", " 1").
std::optional<int> decimal_number(std::string_view text);

// The component of type T on `holder`; a scene that left it out is a missing reference
// (logged by the engine, and the operation ends there).
template <class T>
T& component_of(gallows::GameObject& holder, std::string_view type_name) {
  T* found = holder.get_component<T>();
  if (!found) {
    throw gallows::MissingReference("'" + holder.path() + "' has no " + std::string(type_name));
  }
  return *found;
}

}  // namespace game::level
