/*
 * Resamples the playing clips and adds them up as stereo floats. play() puts a voice in a slot
 * table, and the other calls look it up by id, doing nothing or answering false or 0 once it has
 * gone. render() runs mix() over the table, which moves each unpaused voice on and drops those
 * that have ended. The table and the silenced flag are touched only under the lock.
 */
#include "app/front/audio/voice_mixer.h"

#include <algorithm>
#include <cmath>

namespace gallows::front {

VoiceId VoiceMixer::play(std::shared_ptr<const SampleBuffer> samples, double offset,
                         const VoiceSettings& settings) {
  if (!samples || samples->frames() == 0 || samples->sample_rate <= 0) return 0;
  Voice voice;
  // Worked out before the move below empties the pointer. An offset of 1.5 s at 44100 Hz is frame
  // 66150.
  voice.position = std::clamp(offset, 0.0, samples->seconds()) * samples->sample_rate;
  voice.samples = std::move(samples);
  voice.settings = settings;
  std::lock_guard guard(lock_);
  return voices_.add(std::move(voice));
}

void VoiceMixer::stop(VoiceId voice) {
  std::lock_guard guard(lock_);
  voices_.erase(voice);
}

void VoiceMixer::set_paused(VoiceId voice, bool paused) {
  std::lock_guard guard(lock_);
  if (Voice* found = voices_.find(voice)) found->paused = paused;
}

void VoiceMixer::update(VoiceId voice, const VoiceSettings& settings) {
  std::lock_guard guard(lock_);
  if (Voice* found = voices_.find(voice)) found->settings = settings;
}

void VoiceMixer::seek(VoiceId voice, double seconds) {
  std::lock_guard guard(lock_);
  if (Voice* found = voices_.find(voice)) {
    const SampleBuffer& s = *found->samples;
    found->position = std::clamp(seconds, 0.0, s.seconds()) * s.sample_rate;
  }
}

bool VoiceMixer::is_active(VoiceId voice) const {
  std::lock_guard guard(lock_);
  return voices_.find(voice) != nullptr;
}

double VoiceMixer::position(VoiceId voice) const {
  std::lock_guard guard(lock_);
  const Voice* found = voices_.find(voice);
  return found ? found->position / found->samples->sample_rate : 0;
}

void VoiceMixer::set_silenced(bool silenced) {
  std::lock_guard guard(lock_);
  silenced_ = silenced;
}

size_t VoiceMixer::voice_count() const {
  std::lock_guard guard(lock_);
  return voices_.size();
}

bool VoiceMixer::mix(Voice& voice, float* out, int frames) const {
  const SampleBuffer& s = *voice.samples;
  const auto length = static_cast<double>(s.frames());
  // Clip frames per output frame: a 24000 Hz clip at pitch 1 into 48000 Hz steps by 0.5. A
  // negative or NaN pitch becomes 0, which holds the position still.
  const double step =
      static_cast<double>(s.sample_rate) / output_rate_ * std::max(0.0f, voice.settings.pitch);
  // Dividing by 32768 brings 16-bit sample values into -1 to 1.
  const float gain =
      voice.settings.mute ? 0.0f : std::clamp(voice.settings.volume, 0.0f, 1.0f) / 32768.0f;
  // Balance: the side the sound is panned away from drops, the other stays at full.
  const float pan =
      std::isfinite(voice.settings.pan) ? std::clamp(voice.settings.pan, -1.0f, 1.0f) : 0.0f;
  // Left, then right: a pan of 0.5 gives the left half gain and leaves the right at full.
  const float side_gain[2] = {gain * std::min(1.0f, 1.0f - pan), gain * std::min(1.0f, 1.0f + pan)};
  const size_t channels = static_cast<size_t>(s.channels);
  // A mono clip answers both sides from its one channel.
  const auto sample = [&](size_t frame, size_t channel) {
    return static_cast<float>(s.samples[frame * channels + std::min(channel, channels - 1)]);
  };
  for (int i = 0; i < frames; ++i) {
    if (voice.position >= length) {
      if (!voice.settings.loop) return false;
      // The remainder is kept, so a loop stays in time when a step overshoots the end.
      voice.position = std::fmod(voice.position, length);
    }
    // Linear interpolation between neighbouring frames; a looping clip wraps to its start.
    const auto at = static_cast<size_t>(voice.position);
    const auto frac = static_cast<float>(voice.position - static_cast<double>(at));
    size_t next = at + 1;
    if (next >= s.frames()) next = voice.settings.loop ? 0 : at;
    for (size_t c = 0; c < 2; ++c) {
      const float a = sample(at, c), b = sample(next, c);
      out[i * 2 + static_cast<int>(c)] += (a + (b - a) * frac) * side_gain[c];
    }
    voice.position += step;
  }
  return voice.settings.loop || voice.position < length;
}

void VoiceMixer::render(float* out, int frames) {
  std::fill(out, out + static_cast<ptrdiff_t>(frames) * 2, 0.0f);
  std::lock_guard guard(lock_);
  // A paused voice skips mix(), so it keeps both its slot and its position.
  voices_.retain([&](Voice& voice) { return voice.paused || mix(voice, out, frames); });
  // Cleared after mixing rather than instead of it, so silenced voices still advance and end on
  // time.
  if (silenced_) {
    std::fill(out, out + static_cast<ptrdiff_t>(frames) * 2, 0.0f);
    return;
  }
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace gallows::front
