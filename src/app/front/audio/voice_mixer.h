#pragma once

#include <memory>
#include <mutex>

#include "platform/audio/mixer.h"

namespace gallows::front {

// Mixes the playing voices into interleaved stereo float samples at an output rate. The
// game thread starts and changes voices while the audio device's thread renders, so every
// call takes the mixer's lock; rendering is the device's clock (advance() does nothing).
class VoiceMixer : public Mixer {
 public:
  explicit VoiceMixer(int output_rate) : output_rate_(output_rate) {}

  VoiceId play(std::shared_ptr<const SampleBuffer> samples, double offset,
               const VoiceSettings& settings) override;
  void stop(VoiceId voice) override;
  void set_paused(VoiceId voice, bool paused) override;
  void update(VoiceId voice, const VoiceSettings& settings) override;
  void seek(VoiceId voice, double seconds) override;
  bool is_active(VoiceId voice) const override;
  double position(VoiceId voice) const override;
  void advance(double) override {}
  void set_silenced(bool silenced) override;

  // Fills `frames` stereo frames (2 floats each), replacing what `out` held. Voices that
  // come to their end (and do not loop) are let go.
  void render(float* out, int frames);

  int output_rate() const { return output_rate_; }
  size_t voice_count() const;

 private:
  struct Voice {
    std::shared_ptr<const SampleBuffer> samples;
    double position = 0;  // in the clip's frames
    VoiceSettings settings;
    bool paused = false;
  };
  // Adds one voice to the output; false once it has ended.
  bool mix(Voice& voice, float* out, int frames) const;

  const int output_rate_;
  mutable std::mutex lock_;
  VoiceSlots<Voice> voices_;
  bool silenced_ = false;
};

}  // namespace gallows::front
