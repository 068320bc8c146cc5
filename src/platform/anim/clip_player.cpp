/*
 * Turns a set of weighted clip states into one pose on an object tree and a list of events for the
 * caller to run. advance moves time and fades forward, collects the events passed, has apply write
 * the pose and then drops the states that are done. apply samples the states whose weight is above
 * 0, merges values aimed at the same component field and writes the results at the end. Where a
 * curve's values go comes from targets_of, which keeps its answers until the hierarchy, the
 * assets, the root or a destroyed component makes them out of date.
 */
#include "platform/anim/clip_player.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/data/registry.h"

namespace gallows {
namespace {

// Loops and ping-pongs over very short clips in a long frame would otherwise call an
// event thousands of times; nobody can see more than this many per frame.
constexpr int kMostRepeatsPerFrame = 64;

// Fills the resolver argument of FieldInfo::set. to_value yields numbers, flags and arrays of
// numbers, so an animated value holds no object reference to look up.
class NoReferences : public RefResolver {
 public:
  GameObject* resolve_object(const Value&) override { return nullptr; }
};

// Play-time moments, counted from the state's start, at which an event placed at clip
// time `at` happens, within the stretch (from, to] ([from, to] when `from_included`).
void occurrences(const ClipState& s, float at, double from, double to, bool from_included,
                 std::vector<double>& out) {
  auto inside = [&](double t) { return (from_included ? t >= from : t > from) && t <= to; };
  const double length = s.length();
  // A clip that does not repeat meets an event once at most, so clip time serves as play time.
  // Length 0 has to leave here too, or the period below would be 0 and divide by zero.
  if (s.wrap == WrapMode::kOnce || s.wrap == WrapMode::kClampForever || length <= 0) {
    if (inside(at)) out.push_back(at);
    return;
  }
  // Forward passes repeat every loop; a ping-pong also passes each event on the way back.
  const double period = s.wrap == WrapMode::kLoop ? length : 2 * length;
  std::vector<double> phases{at};
  // With length 2, an event at 0.5 is met at 0.5 going forward and at 3.5 coming back, in a period
  // of 4. At exactly 0 or the end both passes meet at one moment, so a second phase would fire the
  // event twice.
  if (s.wrap == WrapMode::kPingPong && at > 0 && at < length) phases.push_back(2 * length - at);
  for (double phase : phases) {
    // Starts at the last repeat at or before `from` instead of counting up from the first. For a
    // loop of length 2, an event at 0.5 and the stretch 3.9 to 4.6, k starts at 1: 2.5 lies
    // outside, 4.5 is taken and 6.5 ends the search.
    double k = std::max(0.0, std::floor((from - phase) / period));
    for (int n = 0; n < kMostRepeatsPerFrame; ++n, k += 1) {
      const double t = phase + k * period;
      if (t > to) break;
      if (inside(t)) out.push_back(t);
    }
  }
}

// Brings a blended value back to the curve's kind: integers round to the nearest with halves away
// from zero (2.5 gives 3), and a flag is on from 0.5 upwards.
Value to_value(const AnimationCurve& curve, const std::array<float, 4>& v) {
  switch (curve.kind) {
    case FieldKind::kInt:
      return static_cast<int>(std::lround(v[0]));
    case FieldKind::kBool:
      return v[0] >= 0.5f;
    case FieldKind::kVec2:
      return Value::array({v[0], v[1]});
    case FieldKind::kVec3:
      return Value::array({v[0], v[1], v[2]});
    case FieldKind::kColor:
      return Value::array({v[0], v[1], v[2], v[3]});
    default:
      return v[0];
  }
}

}  // namespace

float ClipState::length() const {
  const AnimationClip* c = clip.get();
  return c ? c->length : 0.0f;
}

float ClipState::local_time() const {
  const double l = length();
  if (l <= 0) return 0;
  switch (wrap) {
    case WrapMode::kLoop:
      return static_cast<float>(std::fmod(time, l));
    // With length 2 the cycle is 4 long: play time 5 maps to 1 going forward, and play time 3 maps
    // to 4 - 3 = 1 coming back.
    case WrapMode::kPingPong: {
      const double cycle = std::fmod(time, 2 * l);
      return static_cast<float>(cycle <= l ? cycle : 2 * l - cycle);
    }
    default:
      return static_cast<float>(std::min(time, l));
  }
}

// A Once state with an empty clip has length 0, so it counts as finished from the start and goes
// at the next advance. The other wrap modes stay until they are faded out or removed.
bool ClipState::finished() const {
  return wrap == WrapMode::kOnce && time >= length();
}

// The reference points into states_, so it holds only until a state is next added or dropped. Ids
// count up from 1 and tell apart states that share a name.
ClipState& ClipPlayer::add(std::string name, AssetRef<AnimationClip> clip, WrapMode wrap,
                           float speed) {
  ClipState s;
  s.id = next_id_++;
  s.name = std::move(name);
  s.clip = std::move(clip);
  s.wrap = wrap == WrapMode::kDefault ? WrapMode::kOnce : wrap;
  s.speed = std::max(0.0f, speed);
  states_.push_back(std::move(s));
  return states_.back();
}

ClipState* ClipPlayer::find(std::string_view name) {
  ClipState* any = nullptr;
  for (ClipState& s : states_) {
    if (s.name != name) continue;
    if (!s.fading_out()) return &s;
    any = &s;
  }
  return any;
}

const ClipState* ClipPlayer::find(std::string_view name) const {
  return const_cast<ClipPlayer*>(this)->find(name);
}

void ClipPlayer::remove(std::string_view name) {
  std::erase_if(states_, [&](const ClipState& s) { return s.name == name; });
}

// Starts from the present weight, so a fade that interrupts another does not jump. Setting fade_to
// to 0 makes the state count as fading out at once, which silences its events while its weight is
// still above 0.
void ClipPlayer::fade(ClipState& state, float to, float seconds) {
  state.fade_from = state.weight;
  state.fade_to = to;
  state.fade_elapsed = 0;
  if (seconds > 0) {
    state.fade_length = seconds;
  } else {
    state.fade_length = 0;
    state.weight = to;
  }
}

// States already fading out start their fade again from the weight they have left. As ids begin at
// 1, a `keep` of 0 fades every state.
void ClipPlayer::fade_out_all_but(uint64_t keep, float seconds) {
  for (ClipState& s : states_)
    if (s.id != keep) fade(s, 0, seconds);
  std::erase_if(states_, [](const ClipState& s) { return s.fading_out() && s.weight <= 0; });
}

std::vector<DueEvent> ClipPlayer::advance(GameObject& root, float dt) {
  struct Timed {
    double at;  // seconds into this frame
    const AnimationEvent* event;
  };
  std::vector<Timed> due;
  std::vector<double> moments;
  // Written as a negation so that NaN becomes 0 along with negative steps.
  if (!(dt > 0)) dt = 0;
  for (ClipState& s : states_) {
    const double from = s.time;
    double to = from + static_cast<double>(dt) * s.speed;
    const AnimationClip* clip = s.clip.get();
    // Stops a Once clip's event stretch at its end: from 1.8 with length 2 and a step of 0.5, it
    // runs to 2.0 and not 2.3. The inner max keeps `to` from falling before `from`.
    if (clip && s.wrap == WrapMode::kOnce) to = std::min(to, std::max<double>(from, clip->length));
    if (dt > 0 && clip && !s.fading_out() && s.speed > 0) {
      for (const AnimationEvent& e : clip->events) {
        moments.clear();
        occurrences(s, e.time, from, to, s.fresh, moments);
        // Divides clip seconds by speed to get frame seconds, so events of states with different
        // speeds can be sorted together. At speed 2, an event 0.5 clip seconds ahead comes 0.25 s
        // into the frame. The speed check above keeps the divisor from being 0.
        for (double m : moments) due.push_back({(m - from) / s.speed, &e});
      }
    }
    if (dt > 0) {
      s.fresh = false;
      // A Once clip may end inside this frame; time still runs on so it counts as done.
      s.time += static_cast<double>(dt) * s.speed;
    }
    if (s.fade_length > 0 && s.fade_elapsed < s.fade_length) {
      // Fades run on frame seconds, whatever the state's speed. The min lets the ratio end at 1,
      // so a fade to 0 lands on 0 and the state can be dropped below.
      s.fade_elapsed = std::min(s.fade_length, s.fade_elapsed + dt);
      s.weight = s.fade_from + (s.fade_to - s.fade_from) * (s.fade_elapsed / s.fade_length);
    }
  }
  // Must come before the erase: a Once clip that ends in this frame still gets its last pose
  // written, as local_time holds it at the clip's length.
  apply(root);
  std::erase_if(states_, [](const ClipState& s) {
    return s.finished() || (s.fading_out() && s.weight <= 0);
  });
  // Stable, so events due at the same moment keep the order of their states and, within a clip, of
  // its event list.
  std::stable_sort(due.begin(), due.end(),
                   [](const Timed& a, const Timed& b) { return a.at < b.at; });
  std::vector<DueEvent> events;
  events.reserve(due.size());
  for (const Timed& t : due) events.push_back({t.event->component, t.event->action, t.event->args});
  return events;
}

void ClipPlayer::sample(GameObject& root) {
  apply(root);
}

ClipPlayer::CurveTarget ClipPlayer::find_target(const AnimationClip& clip,
                                                const AnimationCurve& curve, GameObject& root) {
  CurveTarget found;
  Transform* at = curve.path.empty() ? &root.transform() : root.transform().find(curve.path);
  found.target = at ? at->game_object().get_component(curve.component) : nullptr;
  if (!found.target) {
    warn_once(clip.name + "|" + curve.path + "|" + curve.component,
              "clip '" + clip.name + "' animates " + curve.component + " on '" +
                  (curve.path.empty() ? root.path() : root.path() + "/" + curve.path) +
                  "', which does not exist");
    // A null target is kept like a found one, and apply skips the curve. The look-up is not tried
    // again until the stored targets go out of date.
    return found;
  }
  // Transforms are animated on almost every clip; they skip the registry's JSON path.
  if (component_cast<Transform>(found.target)) {
    if (curve.field == "localPosition") {
      found.channel = Channel::kLocalPosition;
    } else if (curve.field == "localEulerAngles") {
      found.channel = Channel::kLocalEulerAngles;
    } else if (curve.field == "localScale") {
      found.channel = Channel::kLocalScale;
    } else if (curve.field == "position") {
      found.channel = Channel::kPosition;
    } else if (curve.field == "eulerAngles") {
      found.channel = Channel::kEulerAngles;
    }
  }
  if (found.channel == Channel::kField) found.field = found.target->type().field(curve.field);
  return found;
}

const std::vector<ClipPlayer::CurveTarget>& ClipPlayer::targets_of(const AnimationClip& clip,
                                                                   GameObject& root) {
  const uint64_t hierarchy = root.engine().hierarchy_version();
  const uint64_t assets = AssetLibrary::instance().generation();
  ClipTargets* slot = nullptr;
  for (ClipTargets& t : targets_) {
    if (t.clip == &clip) {
      slot = &t;
      break;
    }
    // Remembers the first cleared or outdated slot in case the clip has none of its own, so old
    // entries are used again before the list grows.
    if (!slot && (!t.clip || t.hierarchy != hierarchy || t.assets != assets)) slot = &t;
  }
  if (!slot) slot = &targets_.emplace_back();
  // The curve count has to match because apply walks the clip's curves and these targets with one
  // index. The returned reference lasts until the next call, which may grow or refill targets_.
  if (slot->clip == &clip && slot->hierarchy == hierarchy && slot->assets == assets &&
      slot->curves.size() == clip.curves.size())
    return slot->curves;
  slot->clip = &clip;
  slot->hierarchy = hierarchy;
  slot->assets = assets;
  slot->curves.clear();
  for (const AnimationCurve& curve : clip.curves)
    slot->curves.push_back(find_target(clip, curve, root));
  return slot->curves;
}

void ClipPlayer::apply(GameObject& root) {
  struct Blend {
    Component* target;
    const AnimationCurve* curve;
    CurveTarget where;
    std::array<float, 4> sum{0, 0, 0, 0};
    float weight = 0;
    std::array<float, 4> heaviest{0, 0, 0, 0};
    float heaviest_weight = -1;
  };
  // Every animated figure samples every frame: the blend list keeps its capacity from one
  // call to the next instead of being grown anew (apply never runs inside itself).
  static thread_local std::vector<Blend> blends;
  blends.clear();
  if (targets_root_ != &root || targets_stale_) {
    targets_root_ = &root;
    targets_stale_ = false;
    for (ClipTargets& t : targets_) t.clip = nullptr;
  }
  for (const ClipState& s : states_) {
    const AnimationClip* clip = s.clip.get();
    if (!clip || s.weight <= 0) continue;
    const float local = s.local_time();
    const std::vector<CurveTarget>& targets = targets_of(*clip, root);
    for (size_t i = 0; i < clip->curves.size(); ++i) {
      const AnimationCurve& curve = clip->curves[i];
      CurveTarget where = targets[i];
      // A component destroyed earlier in this frame is gone for the look-up already.
      if (where.target && where.target->being_destroyed()) {
        targets_stale_ = true;  // found afresh next time
        where = find_target(*clip, curve, root);
      }
      Component* target = where.target;
      if (!target) continue;
      // One entry per component and field, shared by the states that animate it. The first curve
      // to get there supplies the kind, the stepping and the channel for the whole blend.
      auto it = std::find_if(blends.begin(), blends.end(), [&](const Blend& b) {
        return b.target == target && b.curve->field == curve.field;
      });
      if (it == blends.end()) {
        blends.push_back({target, &curve, where});
        it = blends.end() - 1;
      }
      const std::array<float, 4> v = curve.sample(local);
      for (size_t c = 0; c < 4; ++c) it->sum[c] += v[c] * s.weight;
      it->weight += s.weight;
      // A tie goes to the earlier state, and the starting weight of -1 lets the first sample in.
      if (s.weight > it->heaviest_weight) {
        it->heaviest_weight = s.weight;
        it->heaviest = v;
      }
    }
  }
  NoReferences none;
  for (const Blend& b : blends) {
    std::array<float, 4> v = b.heaviest;
    // Dividing by the total weight means weights need not add up to 1: 4 at weight 0.75 and 8 at
    // 0.25 give 5, and a lone state at 0.3 still gives its full value. Stepped curves take the
    // heaviest state's value, as a mix could be a value that neither clip holds.
    if (!b.curve->steps() && b.weight > 0)
      for (size_t c = 0; c < 4; ++c) v[c] = b.sum[c] / b.weight;
    const CurveTarget& where = b.where;
    const Vec3 xyz{v[0], v[1], v[2]};
    // The casts hold because find_target picks a channel other than kField only for a Transform.
    switch (where.channel) {
      case Channel::kLocalPosition:
        static_cast<Transform*>(b.target)->set_local_position(xyz);
        continue;
      case Channel::kLocalEulerAngles:
        static_cast<Transform*>(b.target)->set_local_euler_angles(xyz);
        continue;
      case Channel::kLocalScale:
        static_cast<Transform*>(b.target)->set_local_scale(xyz);
        continue;
      case Channel::kPosition:
        static_cast<Transform*>(b.target)->set_position(xyz);
        continue;
      case Channel::kEulerAngles:
        static_cast<Transform*>(b.target)->set_euler_angles(xyz);
        continue;
      case Channel::kField:
        break;
    }
    const FieldInfo* field = where.field;
    if (!field) continue;
    // A field that refuses its value is reported once, and the remaining fields are still written.
    try {
      field->set(b.target, to_value(*b.curve, v), none);
    } catch (const BindingError& e) {
      warn_once(b.curve->component + "." + b.curve->field,
                "cannot animate " + b.curve->component + "." + b.curve->field + ": " + e.what());
    }
  }
}

void ClipPlayer::warn_once(const std::string& key, const std::string& text) {
  if (warned_.insert(key).second) log::warn("{}", text);
}

}  // namespace gallows
