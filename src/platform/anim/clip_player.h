#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/data/assets.h"

namespace gallows {

class Component;
class GameObject;
struct FieldInfo;

// One clip being played, with its blend weight.
struct ClipState {
  uint64_t id = 0;
  std::string name;              // the clip's name (Animation) or the state's (Animator)
  AssetRef<AnimationClip> clip;  // may be empty: a state that animates nothing
  WrapMode wrap = WrapMode::kOnce;
  float speed = 1;  // not below 0
  double time = 0;  // play time since the state began, in clip seconds
  float weight = 1;
  float fade_from = 1, fade_to = 1, fade_length = 0, fade_elapsed = 0;
  bool fresh = true;  // events at the very start are still due

  float length() const;
  // The time inside the clip that play time maps to under the wrap mode.
  float local_time() const;
  bool fading_out() const { return fade_to <= 0; }
  bool finished() const;  // a Once clip that has reached its end
};

// An animation event that came due, to be called once the pose has been applied.
struct DueEvent {
  std::string component;
  std::string action;
  std::vector<Value> args;
};

// Plays clips with weights on an object and the objects below it: advances play time,
// cross-fades, samples the blended curves and reports the events passed. Clip animations
// and state animators both play through one of these.
class ClipPlayer {
 public:
  ClipState& add(std::string name, AssetRef<AnimationClip> clip, WrapMode wrap, float speed);
  // The state of that name that is not fading out (else any of that name), or nullptr.
  ClipState* find(std::string_view name);
  const ClipState* find(std::string_view name) const;
  void remove(std::string_view name);
  void clear() { states_.clear(); }
  bool empty() const { return states_.empty(); }
  const std::vector<ClipState>& states() const { return states_; }
  std::vector<ClipState>& states() { return states_; }

  // Moves a state's weight linearly to `to` over `seconds` (at once for 0 or less).
  static void fade(ClipState& state, float to, float seconds);
  // Fades every state but `keep` out; states that reach weight 0 are dropped.
  void fade_out_all_but(uint64_t keep, float seconds);

  // Advances every state by `dt` seconds, samples the blend onto `root` and its
  // descendants, drops finished states and returns the events passed, in time order.
  // Events of states that are fading out do not fire.
  std::vector<DueEvent> advance(GameObject& root, float dt);
  // Applies the current pose without advancing.
  void sample(GameObject& root);

 private:
  // Where a curve's values go, found from its path and names once and kept while the
  // hierarchy and the clip stay as they were.
  enum class Channel : uint8_t {
    kField,  // a registered field, through the registry
    kLocalPosition,
    kLocalEulerAngles,
    kLocalScale,
    kPosition,
    kEulerAngles,
  };
  struct CurveTarget {
    Component* target = nullptr;  // null: the object or the component is missing
    const FieldInfo* field = nullptr;
    Channel channel = Channel::kField;
  };
  struct ClipTargets {
    const AnimationClip* clip = nullptr;
    uint64_t hierarchy = 0;  // Engine::hierarchy_version() they were found at
    uint64_t assets = 0;     // AssetLibrary::generation() they were found at
    std::vector<CurveTarget> curves;
  };

  void apply(GameObject& root);
  const std::vector<CurveTarget>& targets_of(const AnimationClip& clip, GameObject& root);
  CurveTarget find_target(const AnimationClip& clip, const AnimationCurve& curve, GameObject& root);
  void warn_once(const std::string& key, const std::string& text);

  std::vector<ClipState> states_;
  uint64_t next_id_ = 1;
  std::set<std::string> warned_;
  std::vector<ClipTargets> targets_;
  const GameObject* targets_root_ = nullptr;
  bool targets_stale_ = false;
};

}  // namespace gallows
