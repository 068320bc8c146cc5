#pragma once

// The tutorial's hint box (`tutorial`, closed by its own button) and `TutorialManager`,
// which holds the highlights of the tutorial's controls. `JoystickDone` starts the
// sequence of that name: a second after the joystick hint is dealt with, the
// camera-move highlight comes up.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"

class tutorial : public gallows::Component {
 public:
  void Major_hint();
};

class TutorialManager : public gallows::Component {
 public:
  using GameObjectRef = gallows::Ref<gallows::GameObject>;

  GameObjectRef JoyStick;
  GameObjectRef Jump;
  GameObjectRef Crouch;
  GameObjectRef Punch;
  GameObjectRef PickUp;
  GameObjectRef LockOnTarget;
  GameObjectRef Sprint;
  GameObjectRef LevelTime;
  GameObjectRef Hint;
  GameObjectRef CameraMove;
  GameObjectRef Health;

  // UI action and scene call: starts the timed sequence below.
  void StartJoystickDone();
  gallows::Sequence JoystickDone();
};
