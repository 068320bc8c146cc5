#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"
#include "platform/render/camera.h"
#include "platform/render/view_cone.h"

namespace gallows {
class Collider;
}

// A security camera's view volume: the player walking into it sets off the alarm and is
// busted 0.9 seconds later. While any camera's bust is pending, every camera closes its
// eye (switches its volume off); they open again once the player is back in play on the
// HUD (after a bribe), so a bought-off bust does not leave the prison unwatched.
class Cctv_camera_detection : public gallows::Component {
 public:
  // The camera's cone on the floor, shown alarmed once it has seen the player (optional).
  gallows::Ref<gallows::ViewCone> viewCone;

  void update() override;
  void on_trigger_enter(gallows::Collider& other) override;
  void on_trigger_exit(gallows::Collider& other) override;
  // A bust of this camera's cut short (the camera switched off, the scene unloaded) hands
  // nothing over: the pending flag goes with it, so no camera stays blind afterwards.
  void on_disable() override;

  gallows::Sequence PlayerDetected();

 private:
  bool closed_by_bust_ = false;
  bool busting_ = false;  // this camera's own bust is the pending one
};

// The switch at a camera's light tower: standing in it takes over the view, counts
// `totaltime` seconds down on the HUD and then removes the camera. Leaving early stops
// the count (the time done is kept) and gives the player his own view back.
class PlayercameraOff : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> SwitChoffObject;
  gallows::Ref<gallows::GameObject> standing_position;
  gallows::Ref<gallows::GameObject> LookAt_Camera;
  float totaltime = 25;
  float timeleft = 0;
  bool startCameraoff = false;
  gallows::Ref<gallows::Camera> MainCamera;

  void start() override;
  void update() override;
  void on_trigger_enter(gallows::Collider& other) override;
  void on_trigger_exit(gallows::Collider& other) override;

 private:
  void give_view_back();
};

// Removes its own object when the player touches it, or two seconds after CameraOffDone.
class setactivefalse : public gallows::Component {
 public:
  void on_trigger_enter(gallows::Collider& other) override;
  void SetactiveFalse();
  void CameraOffDone();
  gallows::Sequence CameraOff();
};
