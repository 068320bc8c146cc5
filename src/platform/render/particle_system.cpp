/*
 * Runs a particle effect as a clock, without storing a single particle. Each update advances
 * time_, and particle_count() works out the living particles from the emission rate, the lifetime,
 * the moment emission stopped and the last clear. The public controls walk the tree through
 * for_tree and change each system's own state. A paused system keeps playing_ set, so the two
 * flags must be read together.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/data/type_builder.h"
#include "platform/render/drawables.h"

namespace gallows {

template <class F>
void ParticleSystem::for_tree(F&& action) {
  for (ParticleSystem* p : game_object().get_components_in_children<ParticleSystem>(true))
    action(*p);
}

void ParticleSystem::on_enable() {
  if (Drawables* lists = drawables()) lists->add(this, DrawableKind::kParticles);
  // An effect switched on again starts over, like a fresh one.
  if (play_on_awake) {
    // Stopping first clears a leftover pause and the playing flag; otherwise play_self would
    // resume or return early instead of restarting the clock.
    stop_self();
    play_self();
  }
}

void ParticleSystem::on_disable() {
  if (Drawables* lists = drawables()) lists->remove(this);
  // With the clock at 0 and no emission end, the emission window is empty, so a disabled system
  // counts no particles.
  playing_ = false;
  paused_ = false;
  time_ = 0;
  emit_until_ = -1;
}

void ParticleSystem::update() {
  // The clock must run on after emission stops, or the last particles would never reach the end of
  // their lifetime.
  if (playing_ || is_alive()) simulate(game_object().engine().time().delta_time);
}

void ParticleSystem::simulate(float seconds) {
  // Written as a negated comparison so that NaN is turned away along with zero and negative steps.
  if (paused_ || !(seconds > 0)) return;
  // A negative speed counts as 0, so the clock never runs backwards.
  time_ += static_cast<double>(seconds) * std::max(0.0f, simulation_speed);
  if (playing_ && !looping && time_ >= duration) {
    playing_ = false;
    // Emission ends at duration, not at the current time, so a long frame adds no extra particles:
    // with duration 5 and a clock at 5.2, it ended at 5.
    emit_until_ = duration;
  }
}

void ParticleSystem::play_self() {
  if (paused_) {
    paused_ = false;
    // Resuming returns before the resets below, so the effect goes on from where it was paused.
    return;
  }
  if (playing_) return;
  playing_ = true;
  time_ = 0;
  emit_until_ = -1;
  // The clock restarts at 0, so a clear time kept from the previous play would hide the new play's
  // first particles.
  cleared_at_ = -1e9;
}

void ParticleSystem::stop_self() {
  paused_ = false;
  // An earlier stop time is kept; overwriting it with the current time would bring back particles
  // for the span without emission.
  if (!playing_) return;
  playing_ = false;
  emit_until_ = time_;
}

void ParticleSystem::Play() {
  for_tree([](ParticleSystem& p) { p.play_self(); });
}

void ParticleSystem::Stop() {
  for_tree([](ParticleSystem& p) { p.stop_self(); });
}

void ParticleSystem::Pause() {
  for_tree([](ParticleSystem& p) {
    if (p.playing_) p.paused_ = true;
  });
}

void ParticleSystem::Clear() {
  for_tree([](ParticleSystem& p) { p.cleared_at_ = p.time_; });
}

bool ParticleSystem::is_alive() const {
  if (playing_) return true;
  return emit_until_ >= 0 && time_ < emit_until_ + start_lifetime && particle_count() > 0;
}

int ParticleSystem::particle_count() const {
  if (!(rate_over_time > 0) || !(start_lifetime > 0)) return 0;
  const double emit_end = emit_until_ >= 0 ? emit_until_ : time_;
  // Particles born before this time are gone, either expired or cleared. At rate 10 and lifetime
  // 5, a system still emitting at time 12 has oldest 7 and a window of 5, so 50 particles. If
  // emission stopped at 12, then at time 15 oldest is 10, the window 2 and the count 20.
  const double oldest = std::max({0.0, time_ - start_lifetime, cleared_at_});
  const double window = std::min(time_, emit_end) - oldest;
  if (window <= 0) return 0;
  const double count = std::floor(window * rate_over_time);
  return static_cast<int>(std::min<double>(count, std::max(0, max_particles)));
}

GALLOWS_REGISTER(ParticleSystem) {
  type.property("enabled", &Component::enabled, &Component::set_enabled)
      .field("duration", &ParticleSystem::duration)
      .field("looping", &ParticleSystem::looping)
      .field("playOnAwake", &ParticleSystem::play_on_awake)
      .field("startLifetime", &ParticleSystem::start_lifetime)
      .field("startSpeed", &ParticleSystem::start_speed)
      .field("startSize", &ParticleSystem::start_size)
      .field("startColor", &ParticleSystem::start_color)
      .field("rateOverTime", &ParticleSystem::rate_over_time)
      .field("maxParticles", &ParticleSystem::max_particles)
      .field("simulationSpeed", &ParticleSystem::simulation_speed)
      .read_only("isPlaying", &ParticleSystem::is_playing)
      .read_only("isPaused", &ParticleSystem::is_paused)
      .read_only("time", &ParticleSystem::time)
      .read_only("particleCount", &ParticleSystem::particle_count)
      .action("Play", &ParticleSystem::Play)
      .action("Stop", &ParticleSystem::Stop)
      .action("Pause", &ParticleSystem::Pause)
      .action("Clear", &ParticleSystem::Clear);
}

}  // namespace gallows
