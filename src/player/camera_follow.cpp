/*
 * Copies positions between transforms. camerafollow finds its target by tag in start, looks again
 * in late_update while it has none, and then takes over its position; CameraAdjust copies once, in
 * awake.
 */
#include "player/camera_follow.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/type_builder.h"

namespace {
constexpr const char* kPlayerTag = "Player";
}

GALLOWS_REGISTER(camerafollow) {
  type.field("player", &camerafollow::player).field("offset", &camerafollow::offset);
}

GALLOWS_REGISTER(CameraAdjust) {
  type.field("_MainCamera", &CameraAdjust::_MainCamera)
      .field("CMCamera3", &CameraAdjust::CMCamera3);
}

void camerafollow::start() {
  player = gallows::engine().find_with_tag(kPlayerTag);
}

void camerafollow::late_update() {
  if (!player) {
    player = gallows::engine().find_with_tag(kPlayerTag);
    gallows::log::info("Playerspotted");
  }
  // The second lookup can come up empty too; the object then stays where it is.
  if (gallows::GameObject* found = player.get())
    transform().set_position(found->transform().position());
}

void CameraAdjust::awake() {
  CMCamera3->set_position(_MainCamera->position());
}
