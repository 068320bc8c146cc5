#include "platform/audio/audio_system.h"

#include "platform/core/engine.h"

namespace gallows {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine), mixer_(std::make_unique<NullMixer>()) {}

void AudioSystem::set_mixer(std::unique_ptr<Mixer> mixer) {
  mixer_ = mixer ? std::move(mixer) : std::make_unique<NullMixer>();
  mixer_->set_silenced(silenced_);
  ++generation_;
}

void AudioSystem::set_silenced(bool silenced) {
  silenced_ = silenced;
  mixer_->set_silenced(silenced);
}

void AudioSystem::after_late_update() {
  mixer_->advance(engine_.time().unscaled_delta_time);
}

namespace {

[[maybe_unused]] const bool installed =
    register_engine_installer([](Engine& e) { e.add_subsystem(std::make_unique<AudioSystem>(e)); });

}  // namespace
}  // namespace gallows
