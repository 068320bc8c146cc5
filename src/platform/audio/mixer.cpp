#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace gallows {

VoiceId NullMixer::play(std::shared_ptr<const SampleBuffer> samples, double offset,
                        const VoiceSettings& settings) {
  Voice v;
  v.length = samples ? samples->seconds() : 0;
  v.position = std::clamp(offset, 0.0, v.length);
  v.settings = settings;
  const VoiceId id = next_++;
  voices_[id] = v;
  return id;
}

void NullMixer::set_paused(VoiceId voice, bool paused) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

void NullMixer::update(VoiceId voice, const VoiceSettings& settings) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings = settings;
}

void NullMixer::seek(VoiceId voice, double seconds) {
  if (auto it = voices_.find(voice); it != voices_.end())
    it->second.position = std::clamp(seconds, 0.0, it->second.length);
}

double NullMixer::position(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0 : it->second.position;
}

void NullMixer::advance(double real_seconds) {
  if (!(real_seconds > 0)) return;
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    if (!v.paused) v.position += real_seconds * std::max(0.0f, v.settings.pitch);
    if (v.position < v.length) {
      ++it;
    } else if (v.settings.loop && v.length > 0) {
      v.position = std::fmod(v.position, v.length);
      ++it;
    } else {
      it = voices_.erase(it);
    }
  }
}

}  // namespace gallows
