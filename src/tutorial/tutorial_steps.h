#pragma once

// The tutorial scene's step triggers. Each reacts to the player alone (the collider whose
// object is tagged "Player").
//
// `tutorialTriggers` is a step of the course: arriving reveals a control and its
// explanation panel once (its box collider goes off, and its first child, the arrow that
// pointed the way, with it); leaving shows `fx`. A switched-off collider sends no leave
// event, so a step volume carries a second, round trigger collider (a capsule or sphere)
// inside the box: the box fires the arrival and goes off, the round one stays on and
// fires the leave.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace gallows {
class Collider;
}

class tutorialTriggers : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> Button1;
  gallows::Ref<gallows::GameObject> PAnelStop;
  gallows::Ref<gallows::GameObject> CrouchButton;  // configuration only
  gallows::Ref<gallows::GameObject> fx;

  void on_trigger_enter(gallows::Collider& other) override;
  void on_trigger_exit(gallows::Collider& other) override;
};

// A marker on the way that disappears when the player reaches it.
class TUtorialTriggerCheck : public gallows::Component {
 public:
  void on_trigger_enter(gallows::Collider& other) override;
};

// Reveals the crouch explanation once.
class ForTutorial : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> NewpanelCronch;

  void on_trigger_enter(gallows::Collider& other) override;
};

// Reveals the camera explanation; again on a later visit if it was closed meanwhile.
class CameraenterTutorial : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> CameraPanel;

  void on_trigger_enter(gallows::Collider& other) override;
};
