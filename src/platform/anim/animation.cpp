#include "platform/anim/animation.h"

#include "platform/core/engine.h"
#include "platform/data/action_binding.h"
#include "platform/data/type_builder.h"

namespace gallows {

void Animation::on_enable() {
  if (!play_automatically || clip.empty()) return;
  // Every enabling plays the default clip from its start.
  player_.clear();
  Play();
}

void Animation::update() {
  if (player_.empty()) return;
  run_events(player_.advance(game_object(), game_object().engine().time().delta_time));
}

void Animation::run_events(const std::vector<DueEvent>& events) {
  for (const DueEvent& e : events) {
    if (being_destroyed()) return;
    call_action(game_object(), e.component, e.action, e.args);
  }
}

AssetRef<AnimationClip> Animation::clip_named(const std::string& name) const {
  if (!clip.empty() && clip.name() == name) return clip;
  for (const auto& c : clips)
    if (c.name() == name) return c;
  return {};
}

ClipState* Animation::start(const std::string& name, bool& created) {
  created = false;
  AssetRef<AnimationClip> found = clip_named(name);
  const AnimationClip* loaded = found.get();
  if (!loaded) {
    log::warn("the Animation on '{}' has no clip named '{}'", game_object().path(), name);
    return nullptr;
  }
  // A clip still fading out of an earlier cross-fade is still playing: it is taken back
  // from where it is, as a clip that plays on.
  if (ClipState* playing = player_.find(name)) return playing;
  created = true;
  const WrapMode wrap = wrap_mode == WrapMode::kDefault ? loaded->wrap_mode : wrap_mode;
  return &player_.add(name, found, wrap, 1);
}

bool Animation::Play() {
  if (clip.empty()) return false;
  return Play(clip.name());
}

bool Animation::Play(const std::string& name) {
  bool created = false;
  ClipState* state = start(name, created);
  if (!state) return false;
  ClipPlayer::fade(*state, 1, 0);
  const uint64_t keep = state->id;
  player_.fade_out_all_but(keep, 0);
  // The new pose shows at once, as it would for a clip that had been playing.
  player_.sample(game_object());
  return true;
}

void Animation::CrossFade(const std::string& name, float fade_length) {
  bool created = false;
  ClipState* state = start(name, created);
  if (!state) return;
  // A clip that starts while others play blends in from nothing; alone it shows at once.
  if (created && player_.states().size() > 1) state->weight = 0;
  ClipPlayer::fade(*state, 1, fade_length);
  player_.fade_out_all_but(state->id, fade_length);
}

void Animation::Stop() {
  player_.clear();
}

void Animation::Stop(const std::string& name) {
  player_.remove(name);
}

bool Animation::IsPlaying(const std::string& name) const {
  return player_.find(name) != nullptr;
}

float Animation::clip_time(const std::string& name) const {
  const ClipState* s = player_.find(name);
  return s ? static_cast<float>(s->time) : 0.0f;
}

GALLOWS_REGISTER(Animation) {
  type.property("enabled", &Component::enabled, &Component::set_enabled)
      .field("clip", &Animation::clip)
      .field("clips", &Animation::clips)
      .field("playAutomatically", &Animation::play_automatically)
      .field("wrapMode", &Animation::wrap_mode)
      .read_only("isPlaying", &Animation::is_playing)
      .action("Play", static_cast<bool (Animation::*)(const std::string&)>(&Animation::Play))
      .action("CrossFade",
              static_cast<void (Animation::*)(const std::string&, float)>(&Animation::CrossFade))
      .action("Stop", static_cast<void (Animation::*)()>(&Animation::Stop));
}

}  // namespace gallows
