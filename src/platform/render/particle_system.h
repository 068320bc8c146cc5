#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace gallows {

// A particle effect. The engine keeps its clock and its emission; the front end draws
// the particles from them. It advances by game time, so slow motion slows it too.
class ParticleSystem : public Component {
 public:
  void on_enable() override;
  void on_disable() override;
  void update() override;

  // Play, Stop, Pause and Clear act on this system and every particle system below it.
  // Play restarts a stopped system from its start and resumes a paused one.
  void Play();
  // Stops emitting; particles already out live on to the end of their lifetime.
  void Stop();
  void Pause();
  void Clear();
  bool is_playing() const { return playing_ && !paused_; }
  bool is_paused() const { return paused_; }
  // True while playing or while particles are still alive.
  bool is_alive() const;
  float time() const { return static_cast<float>(time_); }
  // Particles alive now, from the emission rate and lifetime (at most max_particles).
  int particle_count() const;
  // Advances this system alone, as a frame of `seconds` game time would.
  void simulate(float seconds);

  float duration = 5;
  bool looping = true;
  bool play_on_awake = true;
  float start_lifetime = 5;
  float start_speed = 5;
  float start_size = 1;
  Color start_color = Color::white();
  float rate_over_time = 10;
  int max_particles = 1000;
  float simulation_speed = 1;

 private:
  void play_self();
  void stop_self();
  template <class F>
  void for_tree(F&& action);

  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0;           // since the current play began
  double emit_until_ = -1;    // play time at which emission stopped; -1 while emitting
  double cleared_at_ = -1e9;  // play time of the last Clear
};

}  // namespace gallows
