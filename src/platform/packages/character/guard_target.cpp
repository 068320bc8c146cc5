#include "platform/packages/character/guard_target.h"

#include "platform/core/game_object.h"

namespace gallows::guards {

bool target_crouching(const GameObject&) {
  // Answered by the player controller once it is part of the package.
  return false;
}

}  // namespace gallows::guards
