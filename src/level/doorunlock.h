#pragma once

#include <string>

#include "platform/anim/animation.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/physics/primitive_colliders.h"

// What opens a locked door once its puzzle is solved, chosen by the door's kind: a clip
// on the handle (or on the hinge that carries the door), a collider switched on, a fan
// stopped, the camera views or a data panel opened, or an area removed.
class Doorunlock : public gallows::Component {
 public:
  template <class T>
  using Ref = gallows::Ref<T>;

  Ref<gallows::Animation> DoorHandle;
  Ref<gallows::Animation> Door;
  Ref<gallows::GameObject> doorStandPoint;
  Ref<gallows::GameObject> ColiderShow;
  Ref<gallows::BoxCollider> DoorCollider;

  void start() override;

  void DoorunLock(std::string doorname);
  // Sets the hint panel's three texts for the door with this trigger number.
  void DoorDestinationCheck(std::string DoorTag);
  // Called from the scene (clip events): the parent door's own opening clips.
  void DoorOpen();
  void BigDoorOpen();

 private:
  void hide_stand_point();
};

// Door pieces that scenes carry without behaviour.
class DoorPanelTriggercheck : public gallows::Component {};
class CarDoorOpen : public gallows::Component {};
