#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/voice_slots.h"

namespace gallows {

using VoiceId = uint64_t;  // 0: no voice

struct VoiceSettings {
  float volume = 1;  // 0-1
  bool mute = false;
  bool loop = false;
  float pitch = 1;  // playback rate
  float pan = 0;    // -1 left only .. 0 both sides at full .. 1 right only
};

// Where sound goes: the front end's audio device, or nothing at all when the game runs
// headless. A voice plays one clip from an offset until it ends (or forever when looping)
// or is stopped. Mixers count real time: slow motion does not slow the sound.
class Mixer {
 public:
  virtual ~Mixer() = default;
  virtual VoiceId play(std::shared_ptr<const SampleBuffer> samples, double offset,
                       const VoiceSettings& settings) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void set_paused(VoiceId voice, bool paused) = 0;
  virtual void update(VoiceId voice, const VoiceSettings& settings) = 0;
  virtual void seek(VoiceId voice, double seconds) = 0;
  // Whether the voice still has sound to give (a paused voice does).
  virtual bool is_active(VoiceId voice) const = 0;
  virtual double position(VoiceId voice) const = 0;
  // Once per frame, with the real time that passed. A device-driven mixer keeps its own
  // clock and may ignore it.
  virtual void advance(double real_seconds) = 0;
  // Silences the whole mix (the player left the game) while every voice goes on moving,
  // so the music comes back where it would have been.
  virtual void set_silenced(bool silenced) = 0;
};

// The headless mixer: no sound, but play positions move with real time, so sources stop
// when their clip would have ended.
class NullMixer : public Mixer {
 public:
  VoiceId play(std::shared_ptr<const SampleBuffer> samples, double offset,
               const VoiceSettings& settings) override;
  void stop(VoiceId voice) override { voices_.erase(voice); }
  void set_paused(VoiceId voice, bool paused) override;
  void update(VoiceId voice, const VoiceSettings& settings) override;
  void seek(VoiceId voice, double seconds) override;
  bool is_active(VoiceId voice) const override { return voices_.find(voice) != nullptr; }
  double position(VoiceId voice) const override;
  void advance(double real_seconds) override;
  void set_silenced(bool silenced) override { silenced_ = silenced; }

  bool silenced() const { return silenced_; }
  size_t voice_count() const { return voices_.size(); }

 private:
  struct Voice {
    double length = 0;
    double position = 0;
    VoiceSettings settings;
    bool paused = false;
  };
  VoiceSlots<Voice> voices_;
  bool silenced_ = false;
};

}  // namespace gallows
