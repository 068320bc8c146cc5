/*
 * Implements the calls a camera shot's animation makes, and the trigger that starts a shot. Both
 * shot types look up the tagged main camera in start() and change its culling mask through the
 * same helper, while the skip button is reached through show_skip_button. A missing camera or shot
 * object is logged and the call does nothing more.
 */
#include "cutscenes/camera_shots.h"

#include "cutscenes/hud_skip_button.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/type_builder.h"
#include "platform/physics/collider.h"

GALLOWS_REGISTER(animcam) {
  type.field("MainCamera", &animcam::MainCamera);
  type.action("CamAdjustment", &animcam::CamAdjustment)
      .action("Skip", &animcam::Skip)
      .action("Done", &animcam::Done);
}

GALLOWS_REGISTER(destroycam) {
  type.field("MainCamera", &destroycam::MainCamera);
  type.action("CamAdjustment", &destroycam::CamAdjustment)
      .action("Skip", &destroycam::Skip)
      .action("Destroy", &destroycam::Destroy)
      .action("a", &destroycam::a);
}

GALLOWS_REGISTER(camanimPlay) {
  type.field("Camera", &camanimPlay::Camera);
}

namespace {

constexpr float kDoneDelay = 1;
constexpr float kLateRemoval = 5;

// A tagged object without a Camera gives the same null and the same warning as no tagged object at
// all.
gallows::Camera* find_main_camera(const gallows::Component& shot, const char* owner) {
  gallows::GameObject* tagged = gallows::engine().find_with_tag("MainCamera");
  gallows::Camera* camera = tagged ? tagged->get_component<gallows::Camera>() : nullptr;
  if (!camera)
    gallows::log::warn(
        "{} on '{}': there is no camera tagged \"MainCamera\"; the shot cannot "
        "change what it draws",
        owner, shot.game_object().path());
  return camera;
}

// The reference is resolved on each call, because the camera may have gone since start() found it.
// The mask is replaced, not combined with the old one: 5 (binary 101) draws layers 0 and 2 and
// hides the rest.
void set_culling_mask(const gallows::Ref<gallows::Camera>& camera, int mask,
                      const gallows::Component& shot, const char* owner) {
  gallows::Camera* c = camera.get();
  if (!c) {
    gallows::log::warn("{} on '{}': no main camera to draw layers {}", owner,
                       shot.game_object().path(), mask);
    return;
  }
  c->culling_mask = mask;
}

}  // namespace

void animcam::awake() {
  instance = this;
}

// Overwrites whatever the scene put in MainCamera, with null when the lookup fails. CamAdjustment
// depends on this having run.
void animcam::start() {
  MainCamera = find_main_camera(*this, "animcam");
}

void animcam::CamAdjustment(int Value) {
  set_culling_mask(MainCamera, Value, *this, "animcam");
}

void animcam::Skip() {
  game::cutscenes::show_skip_button(true, "animcam");
}

void animcam::Done() {
  // The removal is only scheduled here, so the object is still alive for the call that follows.
  gallows::engine().destroy(&game_object(), kDoneDelay);
  game::cutscenes::show_skip_button(false, "animcam");
}

void destroycam::start() {
  MainCamera = find_main_camera(*this, "destroycam");
}

void destroycam::CamAdjustment(int Value) {
  set_culling_mask(MainCamera, Value, *this, "destroycam");
}

void destroycam::Skip() {
  game::cutscenes::show_skip_button(true, "destroycam");
}

void destroycam::Destroy() {
  gallows::engine().destroy(&game_object());
}

void destroycam::a() {
  gallows::engine().destroy(&game_object(), kLateRemoval);
}

void camanimPlay::on_trigger_enter(gallows::Collider& other) {
  // Other colliders leave the trigger armed; only the player uses it up, and that happens even
  // when Camera is not set.
  if (!other.game_object().compare_tag("Player")) return;
  if (gallows::GameObject* shot = Camera.get()) {
    shot->set_active(true);
  } else {
    gallows::log::warn("camanimPlay on '{}': Camera is not set; there is no shot to start",
                       game_object().path());
  }
  // The shot starts once: the trigger goes with its first use.
  game_object().set_active(false);
}
