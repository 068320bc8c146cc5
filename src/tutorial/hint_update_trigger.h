#pragma once

#include <string>

#include "platform/core/component.h"

namespace gallows {
class Collider;
}

// Rewrites the three pages of the hint panel as the player leaves its volume, so the
// hints follow where he is.
class hintUpdateTrigger : public gallows::Component {
 public:
  std::string Hint1;
  std::string Hint2;
  std::string Hint3;

  void on_trigger_exit(gallows::Collider& other) override;
};
