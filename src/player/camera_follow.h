#pragma once

// Small camera helpers: `camerafollow` keeps its object on the player's position (after
// every frame step, so it sees where he ended up); `CameraAdjust` puts a second camera
// where the main camera starts.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

class camerafollow : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> player;
  gallows::Vec3 offset{0, 0, 0};  // configuration only: the follow does not apply it

  void start() override;
  void late_update() override;
};

class CameraAdjust : public gallows::Component {
 public:
  gallows::Ref<gallows::Transform> _MainCamera;
  gallows::Ref<gallows::Transform> CMCamera3;

  void awake() override;
};
