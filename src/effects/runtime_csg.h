#pragma once

#include "platform/core/component.h"

// Breaks a hole through a wall when the level starts: the object named "Sphere" is cut
// out of the object named "Cube", and the result takes their place.
class RuntimeCSG : public gallows::Component {
 public:
  void start() override;
};
