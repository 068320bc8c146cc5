#pragma once

namespace gallows {
class GameObject;
}

namespace gallows::guards {

// Whether the one a guard looks for is crouching: a crouching player is seen from
// nearer only.
bool target_crouching(const GameObject& target);

}  // namespace gallows::guards
