#pragma once

#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

// The markers of the level and sub-level selection screens: each glides to the button of
// the newest level the player may play, slowing as it arrives, and stops after `time`
// seconds.
class SetMover : public gallows::Component {
 public:
  gallows::Ref<gallows::Transform> destination;
  bool IsMoving = false;
  float time = 3;
  float currenttime = 0;

  void start() override;
  void update() override;
  void fixed_update() override;
  // A level button's action: moves the marker to that button until the running countdown
  // ends.
  void MoveItBaiby(gallows::Ref<gallows::Transform> DestinationTransform);
};

class sublevelMover : public gallows::Component {
 public:
  gallows::Ref<gallows::Transform> destination;
  gallows::List<gallows::Ref<gallows::Transform>> Allpoints;  // the sub-level buttons
  bool IsMoving = false;
  float time = 55;
  float currenttime = 0;

  void start() override;
  void update() override;
  void fixed_update() override;
};
