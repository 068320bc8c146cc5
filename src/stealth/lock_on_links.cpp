#include "stealth/lock_on_links.h"

#include "platform/core/transform.h"

// Until the player's camera and controller are part of the build there is nothing to lock
// and nobody to crouch.
namespace game::lock_on {

gallows::Transform* neck_break_target() {
  return nullptr;
}
void lock(gallows::Transform&) {}
void release() {}
bool player_crouching() {
  return false;
}
void set_player_crouching(bool) {}

}  // namespace game::lock_on
