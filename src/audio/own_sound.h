#pragma once

#include "platform/core/component.h"

// Plays the AudioSource on its own object while effects are on: the action animation
// events and timeline signals call when a thing in the world makes its sound where it
// stands (a security camera's beep).
class OwnSound : public gallows::Component {
 public:
  void PlaySound();
};
