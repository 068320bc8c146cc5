#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/anim/timeline_asset.h"
#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace gallows {

class GameObject;

// What a director does when play reaches the end of its timeline: hold the last moment
// (and go on "playing"), start over, or stop.
enum class DirectorWrapMode { kHold, kLoop, kNone };
enum class PlayState { kStopped, kPaused, kPlaying };

template <class E>
struct EnumNames;
template <>
struct EnumNames<DirectorWrapMode> {
  static inline const std::vector<std::string> names{"Hold", "Loop", "None"};
};
template <>
struct EnumNames<PlayState> {
  static inline const std::vector<std::string> names{"Stopped", "Paused", "Playing"};
};

// Plays a timeline: switches the objects of its activation tracks on over their ranges
// and calls its signals. Play builds a running graph whose speed starts at 1; Stop ends
// it, leaves each activation track's object as the track says (inactive unless it says
// otherwise) and moves time back to 0. Advances by game time times the graph's speed.
class PlayableDirector : public Component {
 public:
  void on_enable() override;
  void on_disable() override;
  void update() override;

  // From stopped: starts at the current time; paused: resumes; playing: nothing.
  void Play();
  void Pause();
  void Resume();
  void Stop();
  // Applies the activation tracks at the current time (no signals).
  void Evaluate();

  double time() const { return time_; }
  // Jumps without calling the signals in between; applied at once unless stopped.
  void set_time(double time);
  double duration() const;
  PlayState state() const { return state_; }
  bool is_playing() const { return state_ == PlayState::kPlaying; }
  // Speed of the running graph; 1 while there is none.
  float speed() const { return state_ == PlayState::kStopped ? 1.0f : speed_; }
  // Sets the running graph's speed (0 holds it). Without a running graph there is nothing
  // to set: a warning is logged.
  void SetSpeed(float speed);

  AssetRef<TimelineAsset> playable_asset;
  bool play_on_awake = true;
  DirectorWrapMode wrap_mode = DirectorWrapMode::kHold;
  List<Ref<GameObject>> bindings;

 private:
  GameObject* resolve(const TimelineTarget& target);
  void apply_tracks(bool holding_end);
  void fire_signals(double from, double to, bool from_included);
  void finish();
  void warn_once(const std::string& key, const std::string& text);

  PlayState state_ = PlayState::kStopped;
  double time_ = 0;
  float speed_ = 1;
  bool fresh_ = true;                // signals at the start time are still due
  bool stopping_ = false;            // Stop's own track changes must not stop it again
  uint64_t run_ = 0;                 // bumped by every Play from stopped and every Stop
  std::vector<int> initial_active_;  // per activation track, at Play: -1 unknown, 0, 1
  std::set<std::string> warned_;
};

}  // namespace gallows
