#pragma once

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace gallows {
class ThirdPersonController;
}

// Footsteps of whoever walks: each time its object has gone `strideLength` metres over the
// ground, `source` (a step sound, usually a sound in the world on the walker) plays at
// `volume`, or at `crouchVolume` of it while the player's controller on the same object
// crouches. Feet alternate with a slightly lower second step. Climbing, falling and being
// moved a long way at once (a checkpoint, a spawn point) make no steps; nor do feet while
// effects are switched off ("SoundOff" 1).
class Footsteps : public gallows::Component {
 public:
  gallows::Ref<gallows::AudioSource> source;
  float strideLength = 0.8f;
  float volume = 0.7f;
  float crouchVolume = 0.35f;

  void start() override;
  void update() override;

  // Steps taken since the start (for the HUD of a test, and the tests).
  int steps() const { return steps_; }

 private:
  void step();

  gallows::Ref<gallows::ThirdPersonController> walker_;
  gallows::Vec3 last_{0, 0, 0};
  float walked_ = 0;
  int steps_ = 0;
};
