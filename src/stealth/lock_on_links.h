#pragma once

namespace gallows {
class Transform;
}

// What the kill, the lock-on and the guards need of the player's camera and controller:
// the camera's neck-break target (the guard it is locked on for the kill), its lock and
// release, and the player's crouching flag. Each works on the scene's player and camera
// and does nothing when the scene has none.
namespace game::lock_on {

gallows::Transform* neck_break_target();
void lock(gallows::Transform& target);
void release();
bool player_crouching();
void set_player_crouching(bool crouching);

}  // namespace game::lock_on
