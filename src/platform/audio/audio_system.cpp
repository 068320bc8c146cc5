/*
 * Keeps the mixer, the list of enabled sources and the camera that stands for the listener. Each
 * frame after_late_update first gives the playing world sounds their new mix, then advances the
 * mixer by unscaled time. Sources join and leave the list themselves, and each holds its own index
 * there, which lets remove work without a search.
 */
#include "platform/audio/audio_system.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"

namespace gallows {
namespace {

constexpr double kListenerLookInterval = 0.5;  // seconds of real time

}  // namespace

AudioSystem::AudioSystem(Engine& engine) : engine_(engine), mixer_(std::make_unique<NullMixer>()) {
  sources_.reserve(64);
}

void AudioSystem::set_mixer(std::unique_ptr<Mixer> mixer) {
  mixer_ = mixer ? std::move(mixer) : std::make_unique<NullMixer>();
  // The new mixer starts with its own setting, so the one kept here is passed on.
  mixer_->set_silenced(silenced_);
  ++generation_;
}

void AudioSystem::set_silenced(bool silenced) {
  silenced_ = silenced;
  mixer_->set_silenced(silenced);
}

void AudioSystem::add(AudioSource& source) {
  if (source.listed_at_ < sources_.size() && sources_[source.listed_at_] == &source) return;
  source.listed_at_ = sources_.size();
  sources_.push_back(&source);
}

void AudioSystem::remove(AudioSource& source) {
  const size_t at = source.listed_at_;
  if (at >= sources_.size() || sources_[at] != &source) return;
  // The last source moves into the gap, so order is not kept: taking A from A B C leaves C B. The
  // leaving source's index is cleared at the end, because when it is itself the last one, the
  // index written next is its own.
  sources_[at] = sources_.back();
  sources_[at]->listed_at_ = at;
  sources_.pop_back();
  source.listed_at_ = static_cast<size_t>(-1);
}

Camera* AudioSystem::listening_camera() {
  Camera* camera = listener_.get();
  if (camera && camera->is_active_and_enabled() && camera->game_object().compare_tag("MainCamera"))
    return camera;
  // Set only by a failed look, so a camera lost after a successful one is replaced at once.
  if (look_again_in_ > 0) return nullptr;
  camera = Camera::main();
  listener_ = camera;
  if (!camera) look_again_in_ = kListenerLookInterval;
  return camera;
}

bool AudioSystem::listener(Vec3& position, Vec3& right) {
  Camera* camera = listening_camera();
  if (!camera) return false;
  position = camera->transform().position();
  right = camera->transform().right();
  return true;
}

void AudioSystem::scene_loaded(Scene&) {
  listener_ = nullptr;
  look_again_in_ = 0;
}

void AudioSystem::after_late_update() {
  const double real_dt = engine_.time().unscaled_delta_time;
  look_again_in_ -= real_dt;
  Vec3 position, right;
  bool looked = false, heard = false;
  for (AudioSource* source : sources_) {
    if (source->spatial_blend() <= 0 || !source->is_playing()) continue;
    // The camera is looked up at most once a frame, and not at all when no world sound plays.
    if (!looked) {
      heard = listener(position, right);
      looked = true;
    }
    if (!heard) break;
    source->follow_listener(position, right);
  }
  mixer_->advance(real_dt);
}

namespace {

[[maybe_unused]] const bool installed =
    register_engine_installer([](Engine& e) { e.add_subsystem(std::make_unique<AudioSystem>(e)); });

}  // namespace
}  // namespace gallows
