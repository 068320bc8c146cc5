#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace gallows {
class Collider;
}

// A checkpoint: leaving its volume makes it the place a bribe brings the player back to.
class HINTMANGER : public gallows::Component {
 public:
  gallows::Ref<gallows::Transform> LastchecKPosition;

  void on_trigger_exit(gallows::Collider& other) override;
};

// A checkpoint that also shows a major hint as the player leaves it: the hint is the name
// of its own object.
class major_script : public gallows::Component {
 public:
  void on_trigger_exit(gallows::Collider& other) override;
};
