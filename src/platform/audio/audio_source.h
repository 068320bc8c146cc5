#pragma once

#include <cstdint>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/core/component.h"

namespace gallows {

class AudioSystem;

// Plays a clip through the engine's mixer. Play always starts from the beginning (a
// source that is playing starts over). Sound runs on real time, whatever the time scale.
class AudioSource : public Component {
 public:
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Playing and not paused.
  bool is_playing() const;
  // Seconds into the clip; 0 when nothing plays. Setting it moves a playing or paused
  // voice and does nothing otherwise.
  float time() const;
  void set_time(float seconds);

  float volume() const { return volume_; }
  void set_volume(float volume);  // kept within 0-1
  bool loop() const { return loop_; }
  void set_loop(bool loop);
  bool mute() const { return mute_; }
  void set_mute(bool mute);
  float pitch() const { return pitch_; }
  void set_pitch(float pitch);  // not below 0

  AssetRef<AudioClip> clip;
  bool play_on_awake = true;

 private:
  Mixer* live_mixer() const;  // the mixer holding our voice, or nullptr
  void push_settings();
  VoiceSettings settings() const { return {volume_, mute_, loop_, pitch_}; }

  float volume_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  float pitch_ = 1;
  bool paused_ = false;
  VoiceId voice_ = 0;
  uint64_t generation_ = 0;
};

}  // namespace gallows
