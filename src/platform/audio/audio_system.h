#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/subsystem.h"

namespace gallows {

class AudioSource;
class Camera;
class Engine;

// Owns the engine's mixer (a NullMixer until the front end installs its own) and moves
// it on by the frame's real time. Before that, each frame, the sounds in the world that
// are playing follow the listener: the main camera, looked up when a scene loads and
// again only once the one it had is gone or switched off.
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

  // Enabled sources, kept by the sources themselves.
  void add(AudioSource& source);
  void remove(AudioSource& source);

  // Where the listener stands and its right-hand direction; false while the scene has no
  // main camera.
  bool listener(Vec3& position, Vec3& right);

  void after_late_update() override;
  void scene_loaded(Scene& scene) override;

 private:
  Camera* listening_camera();

  Engine& engine_;
  std::unique_ptr<Mixer> mixer_;
  uint64_t generation_ = 1;
  bool silenced_ = false;
  std::vector<AudioSource*> sources_;
  Ref<Camera> listener_;
  // Real time until the next look for a main camera while there is none, so a scene
  // without one is not searched every frame.
  double look_again_in_ = 0;
};

}  // namespace gallows
