#pragma once

#include "platform/physics/collider.h"

namespace game::tutorial {

inline constexpr const char* kPlayerTag = "Player";

// The hint and note triggers react to the player alone.
inline bool is_player(const gallows::Collider& other) {
  return other.game_object().compare_tag(kPlayerTag);
}

}  // namespace game::tutorial
