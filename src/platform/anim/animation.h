#pragma once

#include <string>

#include "platform/anim/animation_clip.h"
#include "platform/anim/clip_player.h"
#include "platform/core/checked_list.h"
#include "platform/core/component.h"

namespace gallows {

// A clip animation (the "legacy" kind): a list of clips played by name, with cross-fades.
// It advances by game time in its frame step, so slow motion slows it; a disabled one
// holds its pose.
class Animation : public Component {
 public:
  void on_enable() override;
  void update() override;

  // Plays the default clip. Returns false when there is none.
  bool Play();
  // Plays a clip of the list (or the default clip) by name and stops the others at once.
  // A clip that is already playing goes on from where it is; a stopped one starts over.
  // An unknown name logs a warning and returns false.
  bool Play(const std::string& name);
  // Fades the named clip in over `fade_length` seconds and the others out.
  void CrossFade(const std::string& name, float fade_length);
  void CrossFade(const std::string& name) { CrossFade(name, 0.3f); }
  void Stop();
  void Stop(const std::string& name);
  bool IsPlaying(const std::string& name) const;
  bool is_playing() const { return !player_.empty(); }
  // Play time of a playing clip, or 0.
  float clip_time(const std::string& name) const;

  AssetRef<AnimationClip> clip;  // the default clip
  List<AssetRef<AnimationClip>> clips;
  bool play_automatically = true;
  WrapMode wrap_mode = WrapMode::kDefault;  // kDefault: each clip's own

  const ClipPlayer& player() const { return player_; }

 private:
  AssetRef<AnimationClip> clip_named(const std::string& name) const;
  // The playing state of the clip, or a new one (`created` tells which); nullptr when the
  // clip is unknown.
  ClipState* start(const std::string& name, bool& created);
  void run_events(const std::vector<DueEvent>& events);

  ClipPlayer player_;
};

}  // namespace gallows
