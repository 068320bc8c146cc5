#pragma once

// The look pad: a drag area over the right half of the HUD. Every frame it hands the drag
// movement of that frame, times `TouchSensMult`, to the player controller as its look
// pair (zero when the finger rests, so the camera turns only while it moves). In the
// tutorial the first drag swaps the swipe hint for the joystick hints.
#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"
#include "platform/packages/character/third_person_controller.h"
#include "platform/ui/pointer_handlers.h"

class TouchPad : public gallows::Component, public gallows::DragHandler {
 public:
  using GameObjectRef = gallows::Ref<gallows::GameObject>;

  float TouchSensMult = 0.05f;
  GameObjectRef MoveImage;
  GameObjectRef MoveJoysticText;
  GameObjectRef SwapCameraText;
  GameObjectRef JoysticImageShow;
  gallows::List<GameObjectRef> JoysticImage;
  bool tutorialDone = false;
  gallows::Ref<gallows::ThirdPersonController> cc;
  gallows::Vec2 dragDelta{0, 0};

  void start() override;
  void update() override;
  void on_drag(const gallows::PointerEvent& event) override;

  void FncChangeTarget(gallows::Ref<gallows::ThirdPersonController> controller);

  gallows::Sequence Tutorialpointoff();
  gallows::Sequence JoysticImageNew();
};
