/*
 * Plays a clip by holding a voice id in the AudioSystem's mixer, with that mixer's generation
 * beside it. Play stores the pair, and the other controls reach the voice through live_mixer,
 * which gives nothing once the mixer has been replaced. Setters such as set_volume keep a bounded
 * value and send the whole set of settings to an active voice. For sounds in the world, spatial_
 * holds the last look at the listener, taken by Play and then by follow_listener.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/data/type_builder.h"

namespace gallows {

void AudioSource::on_enable() {
  if (AudioSystem* audio = game_object().engine().subsystem<AudioSystem>()) audio->add(*this);
  if (play_on_awake) Play();
}

void AudioSource::on_disable() {
  Stop();
  if (AudioSystem* audio = game_object().engine().subsystem<AudioSystem>()) audio->remove(*this);
}

// Repeats on_disable, which does no harm: Stop then finds no voice, and remove passes over a
// source that is not listed. The system's list holds plain pointers, so a source has to leave it
// before it is gone.
void AudioSource::on_destroy() {
  Stop();
  if (AudioSystem* audio = game_object().engine().subsystem<AudioSystem>()) audio->remove(*this);
}

VoiceSettings AudioSource::settings() const {
  const SpatialMix mix = heard();
  return {volume_ * mix.gain, mute_, loop_, pitch_, mix.pan};
}

// The blend moves the gain from 1 towards the spatial gain: 0.4 at a blend of 0.5 gives 1 - 0.6 *
// 0.5 = 0.7. The spatial pan is added to the source's own, and the sum is clamped.
SpatialMix AudioSource::heard() const {
  const float blend = spatial_blend_;
  return {1.0f + (spatial_.gain - 1.0f) * blend,
          std::clamp(pan_stereo_ + spatial_.pan * blend, -1.0f, 1.0f)};
}

bool AudioSource::listen_now() {
  AudioSystem* audio = game_object().engine().subsystem<AudioSystem>();
  Vec3 listener, right;
  if (!audio || !audio->listener(listener, right)) return false;
  spatial_ = spatial_mix(transform().position(), listener, right, min_distance_, max_distance_);
  return true;
}

void AudioSource::follow_listener(const Vec3& listener, const Vec3& listener_right) {
  if (spatial_blend_ <= 0) return;
  spatial_ =
      spatial_mix(transform().position(), listener, listener_right, min_distance_, max_distance_);
  push_settings();
}

// A new mixer may give out the same ids again, so an old id must not reach it. A mixer returned
// here does not mean the voice still has sound to give; that is for is_active to tell.
Mixer* AudioSource::live_mixer() const {
  if (voice_ == 0) return nullptr;
  AudioSystem* audio = game_object().engine().subsystem<AudioSystem>();
  if (!audio || audio->generation() != generation_) return nullptr;
  return &audio->mixer();
}

void AudioSource::Play() {
  if (!enabled() || !game_object().active_in_hierarchy()) {
    log::warn("the AudioSource on '{}' cannot play while it is disabled", game_object().path());
    return;
  }
  const AudioClip* sound = clip.get();
  if (!sound) {
    log::warn("the AudioSource on '{}' has no clip to play", game_object().path());
    return;
  }
  AudioSystem* audio = game_object().engine().subsystem<AudioSystem>();
  if (!audio) return;
  // Comes after the checks, so a Play refused for want of a clip leaves the current voice
  // sounding. Without it the old voice would play on with its id lost.
  Stop();
  // A sound in the world starts as loud as it is heard from where the listener is, not
  // at full volume for its first frame.
  if (spatial_blend_ > 0 && !listen_now()) spatial_ = {};
  voice_ = audio->mixer().play(sound->samples, 0, settings());
  generation_ = audio->generation();
  paused_ = false;
}

void AudioSource::Stop() {
  if (Mixer* m = live_mixer()) m->stop(voice_);
  voice_ = 0;
  paused_ = false;
}

void AudioSource::Pause() {
  Mixer* m = live_mixer();
  // A voice that has run out is left alone, so paused_ is not set for a sound UnPause could not
  // bring back.
  if (!m || !m->is_active(voice_)) return;
  m->set_paused(voice_, true);
  paused_ = true;
}

void AudioSource::UnPause() {
  Mixer* m = live_mixer();
  if (!m || !paused_) return;
  m->set_paused(voice_, false);
  paused_ = false;
}

bool AudioSource::is_playing() const {
  const Mixer* m = live_mixer();
  return m && !paused_ && m->is_active(voice_);
}

float AudioSource::time() const {
  const Mixer* m = live_mixer();
  return m && m->is_active(voice_) ? static_cast<float>(m->position(voice_)) : 0.0f;
}

void AudioSource::set_time(float seconds) {
  if (Mixer* m = live_mixer(); m && m->is_active(voice_)) m->seek(voice_, std::max(0.0f, seconds));
}

// With no active voice the new value just stays in its field, and the next Play sends it.
void AudioSource::push_settings() {
  if (Mixer* m = live_mixer(); m && m->is_active(voice_)) m->update(voice_, settings());
}

void AudioSource::set_volume(float volume) {
  // std::clamp lets NaN through, so values that are not finite are caught first and become
  // silence.
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  push_settings();
}

void AudioSource::set_loop(bool loop) {
  loop_ = loop;
  push_settings();
}

void AudioSource::set_mute(bool mute) {
  mute_ = mute;
  push_settings();
}

void AudioSource::set_pitch(float pitch) {
  pitch_ = std::isfinite(pitch) ? std::max(0.0f, pitch) : 1.0f;
  push_settings();
}

void AudioSource::set_pan_stereo(float pan) {
  pan_stereo_ = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
  push_settings();
}

void AudioSource::set_spatial_blend(float blend) {
  spatial_blend_ = std::isfinite(blend) ? std::clamp(blend, 0.0f, 1.0f) : 0.0f;
  push_settings();
}

void AudioSource::set_min_distance(float distance) {
  // spatial_ is not worked out again here, so a new distance is heard from the next
  // follow_listener or Play.
  min_distance_ = std::isfinite(distance) ? std::max(0.01f, distance) : 1.0f;
  push_settings();
}

void AudioSource::set_max_distance(float distance) {
  max_distance_ = std::isfinite(distance) ? std::max(0.01f, distance) : 500.0f;
  push_settings();
}

GALLOWS_REGISTER(AudioSource) {
  using S = AudioSource;
  // Going through the setters, a value written by name is bounded too and reaches a sounding
  // voice. The clip is a plain field, so a new one waits for the next Play.
  type.property("enabled", &Component::enabled, &Component::set_enabled)
      .field("clip", &S::clip)
      .field("playOnAwake", &S::play_on_awake)
      .property("volume", &S::volume, &S::set_volume)
      .property("loop", &S::loop, &S::set_loop)
      .property("mute", &S::mute, &S::set_mute)
      .property("pitch", &S::pitch, &S::set_pitch)
      .property("time", &S::time, &S::set_time)
      .property("panStereo", &S::pan_stereo, &S::set_pan_stereo)
      .property("spatialBlend", &S::spatial_blend, &S::set_spatial_blend)
      .property("minDistance", &S::min_distance, &S::set_min_distance)
      .property("maxDistance", &S::max_distance, &S::set_max_distance)
      .read_only("isPlaying", &S::is_playing)
      .action("Play", &S::Play)
      .action("Stop", &S::Stop)
      .action("Pause", &S::Pause)
      .action("UnPause", &S::UnPause);
}

}  // namespace gallows
