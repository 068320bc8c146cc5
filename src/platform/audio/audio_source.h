#pragma once

#include <cstdint>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/audio/spatial.h"
#include "platform/core/component.h"

namespace gallows {

class AudioSystem;

// Plays a clip through the engine's mixer. Play always starts from the beginning (a
// source that is playing starts over). Sound runs on real time, whatever the time scale.
//
// A source with a spatial blend above 0 is a sound in the world: its volume and stereo
// pan follow where it stands from the listener (the main camera), between its minimum
// and maximum distance (see spatial.h), and are brought up to date every frame while it
// plays. At 0 (the default) it is heard the same everywhere, as the music and the menu's
// clicks are.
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
  float pan_stereo() const { return pan_stereo_; }
  void set_pan_stereo(float pan);  // kept within -1 (left) to 1 (right)
  float spatial_blend() const { return spatial_blend_; }
  void set_spatial_blend(float blend);  // kept within 0 (flat) to 1 (all in the world)
  float min_distance() const { return min_distance_; }
  void set_min_distance(float distance);  // at least 0.01
  float max_distance() const { return max_distance_; }
  void set_max_distance(float distance);  // at least 0.01

  // For the audio system, each frame while the source plays: the listener's place and
  // its right-hand direction.
  void follow_listener(const Vec3& listener, const Vec3& listener_right);
  // What the listener hears of it now (1 and the middle when it is not spatial).
  SpatialMix heard() const;

  AssetRef<AudioClip> clip;
  bool play_on_awake = true;

 private:
  Mixer* live_mixer() const;  // the mixer holding our voice, or nullptr
  void push_settings();
  VoiceSettings settings() const;
  // The listener as the audio system last saw it; false when there is none.
  bool listen_now();

  float volume_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  float pitch_ = 1;
  float pan_stereo_ = 0;
  float spatial_blend_ = 0;
  float min_distance_ = 1;
  float max_distance_ = 500;
  SpatialMix spatial_;  // where it stood from the listener at the last look
  bool paused_ = false;
  VoiceId voice_ = 0;
  uint64_t generation_ = 0;
  friend class AudioSystem;
  size_t listed_at_ = static_cast<size_t>(-1);  // our place in the audio system's list
};

}  // namespace gallows
