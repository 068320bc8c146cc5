#pragma once

namespace gallows {
class ThirdPersonCamera;
class Transform;
}  // namespace gallows

// What the kill, the lock-on and the guards need of the player's camera and controller:
// the camera's neck-break target (the guard it is locked on for the kill), its lock and
// release, and the player's crouching flag. A null camera means the scene's camera; with
// no camera or player in the scene each does nothing.
namespace game::lock_on {

gallows::ThirdPersonCamera* scene_camera();
gallows::Transform* neck_break_target(gallows::ThirdPersonCamera* camera = nullptr);
void lock(gallows::Transform& target, gallows::ThirdPersonCamera* camera = nullptr);
void release(gallows::ThirdPersonCamera* camera = nullptr);
bool player_crouching();
void set_player_crouching(bool crouching);

}  // namespace game::lock_on
