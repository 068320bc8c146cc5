#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/mixer.h"
#include "platform/core/subsystem.h"

namespace gallows {

class Engine;

// Owns the engine's mixer (a NullMixer until the front end installs its own) and moves
// it on by the frame's real time.
class AudioSystem : public Subsystem {
 public:
  explicit AudioSystem(Engine& engine);

  Mixer& mixer() { return *mixer_; }
  // Replaces the mixer; voices of the old one end with it.
  void set_mixer(std::unique_ptr<Mixer> mixer);
  // Changes with every set_mixer, so sources can tell their voice is gone.
  uint64_t generation() const { return generation_; }

  // Silences everything until called with false; a mixer installed meanwhile stays silent.
  void set_silenced(bool silenced);
  bool silenced() const { return silenced_; }

  void after_late_update() override;

 private:
  Engine& engine_;
  std::unique_ptr<Mixer> mixer_;
  uint64_t generation_ = 1;
  bool silenced_ = false;
};

}  // namespace gallows
