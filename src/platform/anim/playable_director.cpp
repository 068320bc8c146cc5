/*
 * Runs a timeline as a small state machine of stopped, paused and playing. While playing, update
 * moves time_ on by the frame's delta times the speed, has apply_tracks switch objects on or off
 * for the new time, and then has fire_signals call the actions passed on the way. Both can run
 * other code that stops or restarts this director, so they and update compare run_ with the value
 * they began with and give up once it differs. resolve turns the timeline's targets into objects,
 * and the registration at the end opens the director to data and named actions.
 */
#include "platform/anim/playable_director.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/data/action_binding.h"
#include "platform/data/type_builder.h"

namespace gallows {
namespace {

// A loop far shorter than a frame would otherwise repeat its signals without end.
constexpr int kMostLoopsPerFrame = 64;

}  // namespace

void PlayableDirector::on_enable() {
  if (play_on_awake) Play();
}

void PlayableDirector::on_disable() {
  Stop();
}

double PlayableDirector::duration() const {
  const TimelineAsset* asset = playable_asset.get();
  return asset ? asset->duration : 0.0;
}

void PlayableDirector::Play() {
  if (state_ == PlayState::kPaused) {
    Resume();
    return;
  }
  // From stopped, time_ is left as it is, so a time set beforehand is where play begins.
  if (state_ == PlayState::kPlaying) return;
  const TimelineAsset* asset = playable_asset.get();
  if (!asset) {
    warn_once("asset", "the PlayableDirector on '" + game_object().path() + "' has no timeline");
    return;
  }
  ++run_;
  state_ = PlayState::kPlaying;
  speed_ = 1;
  fresh_ = true;
  initial_active_.assign(asset->activation_tracks.size(), -1);
  // Has to run before Evaluate switches anything, or a Revert track would later restore the
  // timeline's own setting instead of the one found here.
  for (size_t i = 0; i < asset->activation_tracks.size(); ++i) {
    if (GameObject* o = resolve(asset->activation_tracks[i].target))
      initial_active_[i] = o->active_self() ? 1 : 0;
  }
  Evaluate();
}

void PlayableDirector::Pause() {
  if (state_ == PlayState::kPlaying) state_ = PlayState::kPaused;
}

void PlayableDirector::Resume() {
  if (state_ == PlayState::kPaused) state_ = PlayState::kPlaying;
}

void PlayableDirector::Stop() {
  // set_active below can switch this director off, and on_disable then calls Stop again; that
  // inner call ends here.
  if (state_ == PlayState::kStopped || stopping_) return;
  stopping_ = true;
  // Changed before objects are switched, so an apply_tracks or update further up the call stack
  // sees that its run is over.
  ++run_;
  state_ = PlayState::kStopped;
  if (const TimelineAsset* asset = playable_asset.get()) {
    for (size_t i = 0; i < asset->activation_tracks.size(); ++i) {
      const ActivationTrack& track = asset->activation_tracks[i];
      GameObject* o = resolve(track.target);
      if (!o) continue;
      switch (track.post_playback) {
        case PostPlayback::kInactive:
          o->set_active(false);
          break;
        case PostPlayback::kActive:
          o->set_active(true);
          break;
        case PostPlayback::kRevert:
          // The size check covers an asset swapped since Play for one with more tracks. A target
          // that was not found at Play holds -1 and is left alone.
          if (i < initial_active_.size() && initial_active_[i] >= 0)
            o->set_active(initial_active_[i] == 1);
          break;
        case PostPlayback::kLeaveAsIs:
          break;
      }
    }
  }
  time_ = 0;
  speed_ = 1;
  fresh_ = true;
  stopping_ = false;
}

void PlayableDirector::SetSpeed(float speed) {
  if (state_ == PlayState::kStopped) {
    log::warn("the PlayableDirector on '{}' is not playing: there is no graph whose speed to set",
              game_object().path());
    return;
  }
  // At speed 0 the state stays kPlaying, but update sees a step of 0 and returns early.
  speed_ = std::max(0.0f, speed);
}

void PlayableDirector::set_time(double time) {
  time_ = std::max(0.0, time);
  // Lets the next step include a signal placed exactly at the new time: after a jump to 5, one at
  // 5 is called and one at 4.9 is not.
  fresh_ = true;
  if (state_ != PlayState::kStopped) Evaluate();
}

void PlayableDirector::Evaluate() {
  const bool holding = wrap_mode == DirectorWrapMode::kHold && time_ >= duration();
  apply_tracks(holding);
}

void PlayableDirector::update() {
  if (state_ != PlayState::kPlaying) return;
  const TimelineAsset* asset = playable_asset.get();
  if (!asset) {
    Stop();
    return;
  }
  const double step = static_cast<double>(game_object().engine().time().delta_time) * speed_;
  if (!(step > 0)) return;
  const uint64_t run = run_;
  const double from = time_;
  const double to = from + step;
  const bool from_included = fresh_;
  // Cleared before signals run, so that a signal which calls set_time can set it again and have
  // that kept.
  fresh_ = false;
  const double end = asset->duration;
  if (to < end) {
    time_ = to;
    apply_tracks(false);
    if (run_ == run) fire_signals(from, to, from_included);
    return;
  }
  switch (wrap_mode) {
    case DirectorWrapMode::kHold:
      // Later updates come back here with `from` equal to the end. The stretch is then empty, so
      // signals at the end are not repeated while the director holds.
      time_ = end;
      apply_tracks(true);
      if (run_ == run) fire_signals(from, end, from_included);
      return;
    case DirectorWrapMode::kNone:
      time_ = end;
      apply_tracks(true);
      if (run_ == run) fire_signals(from, end, from_included);
      if (run_ == run) Stop();
      return;
    case DirectorWrapMode::kLoop: {
      // With duration 4, a step of 5 from 3.5 gives 8.5 and so time 0.5. Signals then run over
      // what is left up to 4, over one whole loop as 4.5 remains, and last over 0 to 0.5.
      time_ = end > 0 ? std::fmod(to, end) : 0.0;
      apply_tracks(false);
      if (run_ != run) return;
      fire_signals(from, end, from_included);
      double rest = to - end;
      for (int loops = 0; run_ == run && end > 0 && rest >= end && loops < kMostLoopsPerFrame;
           ++loops) {
        fire_signals(0, end, true);
        rest -= end;
      }
      // Includes 0 because a new loop begins there. The next update starts after time_, so a
      // signal at 0 is not called again for the same loop.
      if (run_ == run && end > 0) fire_signals(0, time_, true);
      return;
    }
  }
}

void PlayableDirector::apply_tracks(bool holding_end) {
  const TimelineAsset* asset = playable_asset.get();
  if (!asset) return;
  const uint64_t run = run_;
  for (const ActivationTrack& track : asset->activation_tracks) {
    GameObject* o = resolve(track.target);
    if (!o) continue;
    // The end is left out: a track from 3 to 5 is off at 5. When the timeline itself ends at 5 and
    // that end is being held, the track stays on.
    const bool active = time_ >= track.start &&
                        (time_ < track.end || (holding_end && track.end >= asset->duration));
    if (o->active_self() != active) o->set_active(active);
    // Switching an object may have switched this director off (and so stopped it).
    if (run_ != run) return;
  }
}

void PlayableDirector::fire_signals(double from, double to, bool from_included) {
  const TimelineAsset* asset = playable_asset.get();
  if (!asset) return;
  const uint64_t run = run_;
  for (const TimelineSignal& signal : asset->signals) {
    // Relies on the signals being sorted by time, as from_json leaves them. Leaving out `from`
    // keeps a signal on the border of two frames from being called in both.
    if (signal.time > to) break;
    if (from_included ? signal.time < from : signal.time <= from) continue;
    GameObject* o = resolve(signal.target);
    if (o) call_action(*o, signal.component, signal.action, signal.args);
    if (run_ != run || being_destroyed()) return;
  }
}

// A negative binding means the director's own object, and the path is then followed from the
// chosen base. An unbound slot or a path that leads nowhere gives nullptr and one warning, and
// callers skip that target.
GameObject* PlayableDirector::resolve(const TimelineTarget& target) {
  GameObject* base = nullptr;
  if (target.binding < 0) {
    base = &game_object();
  } else if (target.binding < bindings.size()) {
    base = bindings[target.binding].get();
  }
  if (!base) {
    warn_once("binding " + std::to_string(target.binding),
              "the PlayableDirector on '" + game_object().path() + "' has nothing bound at " +
                  std::to_string(target.binding));
    return nullptr;
  }
  if (target.path.empty()) return base;
  Transform* found = base->transform().find(target.path);
  if (!found) {
    warn_once("path " + target.describe(), "the PlayableDirector on '" + game_object().path() +
                                               "' finds no object at " + target.describe());
    return nullptr;
  }
  return &found->game_object();
}

void PlayableDirector::warn_once(const std::string& key, const std::string& text) {
  if (warned_.insert(key).second) log::warn("{}", text);
}

GALLOWS_REGISTER(PlayableDirector) {
  using D = PlayableDirector;
  // Setting "time" goes through set_time, so data that writes it also applies the tracks unless
  // the director is stopped.
  type.property("enabled", &Component::enabled, &Component::set_enabled)
      .field("playableAsset", &D::playable_asset)
      .field("playOnAwake", &D::play_on_awake)
      .field("wrapMode", &D::wrap_mode)
      .field("bindings", &D::bindings)
      .property("time", &D::time, &D::set_time)
      .read_only("duration", &D::duration)
      .read_only("state", &D::state)
      .read_only("speed", &D::speed)
      .action("Play", &D::Play)
      .action("Pause", &D::Pause)
      .action("Resume", &D::Resume)
      .action("Stop", &D::Stop)
      .action("Evaluate", &D::Evaluate)
      .action("SetSpeed", &D::SetSpeed);
}

}  // namespace gallows
