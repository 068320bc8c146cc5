/*
 * Runs voices without a device: each has a length and a position, and advance moves the position
 * by real time and pitch until the voice ends or wraps round. Calls with an id that names no voice
 * change nothing, and position then gives 0.
 */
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
  return voices_.add(v);
}

void NullMixer::set_paused(VoiceId voice, bool paused) {
  if (Voice* v = voices_.find(voice)) v->paused = paused;
}

void NullMixer::update(VoiceId voice, const VoiceSettings& settings) {
  if (Voice* v = voices_.find(voice)) v->settings = settings;
}

void NullMixer::seek(VoiceId voice, double seconds) {
  if (Voice* v = voices_.find(voice)) v->position = std::clamp(seconds, 0.0, v->length);
}

double NullMixer::position(VoiceId voice) const {
  const Voice* v = voices_.find(voice);
  return v ? v->position : 0.0;
}

void NullMixer::advance(double real_seconds) {
  // Negated so that NaN is turned away too.
  if (!(real_seconds > 0)) return;
  voices_.retain([real_seconds](Voice& v) {
    if (!v.paused) v.position += real_seconds * std::max(0.0f, v.settings.pitch);
    if (v.position < v.length) return true;
    if (!v.settings.loop || v.length <= 0) return false;
    // The overshoot carries into the next round: a 2 second loop at 1.9 that moves by 0.3 lands at
    // 0.2.
    v.position = std::fmod(v.position, v.length);
    return true;
  });
}

}  // namespace gallows
