#pragma once

#include "platform/core/component.h"

// Plays the security-camera sound of the scene's SoundManager, called from the scene
// (animation events, timeline signals); silent while effects are muted.
class CameraSound : public gallows::Component {
 public:
  void CameraSoundPlay();
};
