/*
 * Passes lock, release and crouch requests on to the third-person camera and controller, looking
 * up what it is not handed on each call and keeping no state of its own.
 */
#include "stealth/lock_on_links.h"

#include "platform/core/engine.h"
#include "platform/packages/character/third_person_camera.h"
#include "platform/packages/character/third_person_controller.h"

namespace game::lock_on {
namespace {

// A null argument falls back on the singleton alone, without the tag search of scene_camera(), so
// the two can differ in a scene with several cameras.
gallows::ThirdPersonCamera* or_scene(gallows::ThirdPersonCamera* camera) {
  return camera ? camera : gallows::ThirdPersonCamera::instance.get();
}

}  // namespace

gallows::ThirdPersonCamera* scene_camera() {
  // The tagged object comes first; the singleton serves when nothing has the tag or the tagged
  // object carries no ThirdPersonCamera.
  gallows::GameObject* main = gallows::engine().find_with_tag("MainCamera");
  auto* camera = main ? main->get_component<gallows::ThirdPersonCamera>() : nullptr;
  return camera ? camera : gallows::ThirdPersonCamera::instance.get();
}

gallows::Transform* neck_break_target(gallows::ThirdPersonCamera* camera) {
  camera = or_scene(camera);
  return camera ? camera->neckBreakTarget.get() : nullptr;
}

void lock(gallows::Transform& target, gallows::ThirdPersonCamera* camera) {
  if ((camera = or_scene(camera))) camera->Lock(&target, 0);
}

void release(gallows::ThirdPersonCamera* camera) {
  if ((camera = or_scene(camera))) camera->ReleaseLock();
}

bool player_crouching() {
  const gallows::ThirdPersonController* player = gallows::ThirdPersonController::instance.get();
  return player && player->isCrouching;
}

void set_player_crouching(bool crouching) {
  if (gallows::ThirdPersonController* player = gallows::ThirdPersonController::instance.get())
    player->SetCrouching(crouching);
}

}  // namespace game::lock_on
