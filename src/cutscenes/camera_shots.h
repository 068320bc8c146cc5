#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/camera.h"

namespace gallows {
class Collider;
}

// A scripted camera shot that the player may skip with the HUD's skip button. The shot's
// animation calls back at chosen frames: hide or show layers on the main camera, show the
// skip button, and end the shot.
class animcam : public gallows::Component {
 public:
  static inline gallows::Ref<animcam> instance;  // the current skippable shot
  gallows::Ref<gallows::Camera> MainCamera;

  void awake() override;
  void start() override;

  // The main camera draws exactly the layers whose bits are set in `Value`.
  void CamAdjustment(int Value);
  void Skip();
  // Hides the skip button at once; the shot object goes one second later.
  void Done();
};

// A plain camera shot with the same animation calls, which removes itself.
class destroycam : public gallows::Component {
 public:
  gallows::Ref<gallows::Camera> MainCamera;

  void start() override;

  void CamAdjustment(int Value);
  void Skip();
  void Destroy();
  // Removes the shot five seconds from now.
  void a();
};

// Starts a camera shot the first time the player walks into this trigger volume.
class camanimPlay : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> Camera;  // the shot to start

  void on_trigger_enter(gallows::Collider& other) override;
};
