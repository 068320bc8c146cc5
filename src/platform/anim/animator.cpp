/*
 * Runs a controller's state machine on top of a ClipPlayer. Each update advances the player by
 * scaled game time, calls the clip events that came due, and then takes at most one transition.
 * Transitions, Play and the cross-fades all go through enter(), which adds a new entry to the
 * player, fades the others out and records the new state's name and entry id. Parameters of all
 * four types are kept as floats in one map, which the setters write and holds() tests. Enabling
 * resets all of this before it enters the default state.
 */
#include "platform/anim/animator.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/data/action_binding.h"
#include "platform/data/type_builder.h"

namespace gallows {
namespace {

const char* type_name_of(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::kFloat:
      return "Float";
    case AnimatorParameterType::kInt:
      return "Int";
    case AnimatorParameterType::kBool:
      return "Bool";
    default:
      return "Trigger";
  }
}

// An empty component name matches every component. Those being destroyed are passed over, so an
// event can move on to an ancestor that still has a live receiver.
bool takes_action(const GameObject& object, const std::string& component,
                  const std::string& action) {
  for (const auto& c : object.components()) {
    if (c->being_destroyed()) continue;
    if (!component.empty() && !c->type().is_a(component)) continue;
    if (c->type().action(action)) return true;
  }
  return false;
}

// A figure's clip events are meant for the game's components on the object that owns the
// figure: the nearest of the Animator's own object and its ancestors that has a component
// with the action takes the event, the Animator's own object when none has (which logs
// the miss).
GameObject& event_receiver(GameObject& self, const std::string& component,
                           const std::string& action) {
  for (Transform* t = &self.transform(); t; t = t->parent()) {
    if (takes_action(t->game_object(), component, action)) return t->game_object();
  }
  return self;
}

}  // namespace

const AnimatorController* Animator::current_controller() const {
  // A failed name is refused until the next enabling or until another name fails in its place.
  // Assigning a controller with a different name is tried at once.
  if (controller.empty() || controller.name() == missing_controller_) return nullptr;
  const AnimatorController* c = controller.get();
  if (!c) missing_controller_ = controller.name();
  return c;
}

const AnimatorController* Animator::require_controller() const {
  const AnimatorController* c = current_controller();
  if (!c)
    warn_once("controller", "the Animator on '" + game_object().path() + "' has no controller");
  return c;
}

// The order counts: the remembered failure is cleared before the controller is looked up, and the
// parameters have their defaults before the first state is entered.
void Animator::on_enable() {
  missing_controller_.clear();  // it may have been added since
  player_.clear();
  state_.clear();
  state_id_ = 0;
  reset_parameters();
  if (const AnimatorController* c = current_controller()) enter(c->default_state, 0, 0, true);
}

void Animator::update() {
  if (!current_controller()) return;
  // A negative speed counts as 0, so play never runs backwards. The due events are held in a local
  // list, so an action that calls Play or CrossFade can change the player without disturbing the
  // loop below.
  const std::vector<DueEvent> events = player_.advance(
      game_object(), game_object().engine().time().delta_time * std::max(0.0f, speed));
  for (const DueEvent& e : events) {
    // An action may destroy this component, and the events left in the list are then dropped.
    if (being_destroyed()) return;
    call_action(event_receiver(game_object(), e.component, e.action), e.component, e.action,
                e.args);
  }
  // Transitions come after the events, so a parameter set by an event's action can already fire
  // one in the same frame.
  take_transitions();
}

// Real duration of one pass through a state: a 2 second clip at state speed 4 lasts 0.5 seconds.
// An unknown state or a speed of 0 gives 0, which turns a blend measured by this length into a
// cut.
float Animator::state_seconds(const std::string& state) const {
  const AnimatorController* c = current_controller();
  const AnimatorState* s = c ? c->state(state) : nullptr;
  if (!s) return 0;
  const AnimationClip* clip = s->clip.get();
  // A state without a clip counts as one second long.
  const float length = clip && clip->length > 0 ? clip->length : 1.0f;
  return s->speed > 0 ? length / s->speed : 0.0f;
}

// Starts a state at a share of its length (0.25 of a 2 second clip is 0.5 seconds) and makes it
// the current one. It returns true as well when the state was already playing and was left alone,
// and false when the controller or the state is missing.
bool Animator::enter(const std::string& state, float normalized_time, float fade_seconds,
                     bool restart) {
  const AnimatorController* c = require_controller();
  if (!c) return false;
  const AnimatorState* s = c->state(state);
  if (!s) {
    log::warn("the Animator on '{}' has no state named '{}'", game_object().path(), state);
    return false;
  }
  // Without `restart`, the current state plays on untouched. While a blend is running it is
  // entered again instead, which ends the blend.
  if (!restart && state == state_ && !is_in_transition()) return true;
  // This has to be read before add(), after which the player is never empty.
  const bool others = !player_.empty();
  ClipState& added = player_.add(s->name, s->clip, s->wrap, s->speed);
  const float length = added.length() > 0 ? added.length() : 1.0f;
  added.time = std::max(0.0f, normalized_time) * length;
  added.fresh = added.time == 0;
  const uint64_t id = added.id;
  // With nothing else playing there is no pose to blend from, so a requested fade is dropped and
  // the state starts at full weight.
  if (fade_seconds > 0 && others) {
    added.weight = 0;
    ClipPlayer::fade(added, 1, fade_seconds);
  } else {
    ClipPlayer::fade(added, 1, 0);
    fade_seconds = 0;
  }
  player_.fade_out_all_but(id, fade_seconds);
  state_ = s->name;
  state_id_ = id;
  // A cut shows its pose at once and does not wait for the next update. A blend starts at weight
  // 0, so it has nothing to show yet.
  if (fade_seconds == 0) player_.sample(game_object());
  return true;
}

void Animator::Play(const std::string& state) {
  if (!require_controller()) return;
  enter(state, 0, 0, false);
}

// Unlike the overload without a time, this one restarts the state even if it is the current one.
void Animator::Play(const std::string& state, float normalized_time) {
  enter(state, normalized_time, 0, true);
}

void Animator::CrossFade(const std::string& state, float normalized_transition) {
  const float seconds = std::max(0.0f, normalized_transition) * state_seconds(state_);
  enter(state, 0, seconds, true);
}

void Animator::CrossFadeInFixedTime(const std::string& state, float seconds) {
  enter(state, 0, seconds, true);
}

bool Animator::HasState(const std::string& name) const {
  const AnimatorController* c = current_controller();
  return c && c->state(name);
}

// Searches by entry id, not by name, because a state that is fading into itself has two entries.
// Three seconds into a 2 second clip gives 1.5; a length of 0 is treated as one second.
float Animator::normalized_time() const {
  for (const ClipState& s : player_.states()) {
    if (s.id != state_id_) continue;
    const float length = s.length() > 0 ? s.length() : 1.0f;
    return static_cast<float>(s.time / length);
  }
  return 0;
}

// Entries that have faded to weight 0 no longer count, even if the player still lists them.
bool Animator::is_in_transition() const {
  for (const ClipState& s : player_.states())
    if (s.id != state_id_ && s.weight > 0) return true;
  return false;
}

void Animator::reset_parameters() {
  values_.clear();
  const AnimatorController* c = current_controller();
  values_for_ = c ? c->name : std::string();
  if (!c) return;
  for (const AnimatorParameter& p : c->parameters) values_[p.name] = p.default_value;
}

// Returns nullptr for an undeclared name or a wrong type, which makes setters do nothing and
// getters return 0. The two cases use different warning keys, so each can be reported once per
// name.
const AnimatorParameter* Animator::parameter(const std::string& name,
                                             AnimatorParameterType type) const {
  const AnimatorController* c = require_controller();
  if (!c) return nullptr;
  const AnimatorParameter* p = c->parameter(name);
  if (!p) {
    warn_once("parameter " + name, "the Animator on '" + game_object().path() +
                                       "' has no parameter named '" + name + "'");
    return nullptr;
  }
  if (p->type != type) {
    warn_once("type " + name, "the Animator parameter '" + name + "' on '" + game_object().path() +
                                  "' is a " + type_name_of(p->type) + ", not a " +
                                  type_name_of(type));
    return nullptr;
  }
  return p;
}

void Animator::set_parameter(const std::string& name, AnimatorParameterType type, float value) {
  // Game code can assign another controller without disabling the component. The first setter call
  // after that replaces the old controller's values with the new one's defaults before it stores
  // its own.
  if (current_controller() && values_for_ != controller.name()) reset_parameters();
  if (parameter(name, type)) values_[name] = value;
}

float Animator::get_parameter(const std::string& name, AnimatorParameterType type) const {
  const AnimatorParameter* p = parameter(name, type);
  if (!p) return 0;
  auto it = values_.find(name);
  return it == values_.end() ? p->default_value : it->second;
}

void Animator::SetFloat(const std::string& name, float value) {
  set_parameter(name, AnimatorParameterType::kFloat, value);
}
float Animator::GetFloat(const std::string& name) const {
  return get_parameter(name, AnimatorParameterType::kFloat);
}
// Stored as a float, so values are exact up to 16777216 (2^24).
void Animator::SetInteger(const std::string& name, int value) {
  set_parameter(name, AnimatorParameterType::kInt, static_cast<float>(value));
}
int Animator::GetInteger(const std::string& name) const {
  return static_cast<int>(get_parameter(name, AnimatorParameterType::kInt));
}
void Animator::SetBool(const std::string& name, bool value) {
  set_parameter(name, AnimatorParameterType::kBool, value ? 1.0f : 0.0f);
}
bool Animator::GetBool(const std::string& name) const {
  return get_parameter(name, AnimatorParameterType::kBool) != 0;
}
void Animator::SetTrigger(const std::string& name) {
  set_parameter(name, AnimatorParameterType::kTrigger, 1);
}
void Animator::ResetTrigger(const std::string& name) {
  set_parameter(name, AnimatorParameterType::kTrigger, 0);
}

// The exit time and every condition must hold together. An exit time of 0.75 on a 2 second state
// is met from 1.5 seconds on and stays met in later loops, as normalized_time() does not wrap. A
// parameter without a stored value is tested as 0.
bool Animator::holds(const AnimatorTransition& t) const {
  if (t.exit_time && normalized_time() < *t.exit_time) return false;
  for (const AnimatorCondition& cond : t.conditions) {
    auto it = values_.find(cond.parameter);
    const float v = it == values_.end() ? 0.0f : it->second;
    bool ok = false;
    switch (cond.mode) {
      case ConditionMode::kIf:
        ok = v != 0;
        break;
      case ConditionMode::kIfNot:
        ok = v == 0;
        break;
      case ConditionMode::kGreater:
        ok = v > cond.threshold;
        break;
      case ConditionMode::kLess:
        ok = v < cond.threshold;
        break;
      case ConditionMode::kEquals:
        // Exact comparison works here because the loader accepts the equality modes for Int
        // parameters only.
        ok = v == cond.threshold;
        break;
      case ConditionMode::kNotEqual:
        ok = v != cond.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::take_transitions() {
  const AnimatorController* c = current_controller();
  // A running blend must finish before the next transition is considered, so conditions that
  // become true meanwhile have to last until then.
  if (!c || is_in_transition() || state_.empty()) return;
  // Transitions from any state are tried first, then the current state's own, in file order.
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransition& t : c->transitions) {
      const bool from_any = t.from.empty();
      if (pass == 0 ? !from_any : t.from != state_) continue;
      // Without this, a transition from any state would restart its own target for as long as its
      // conditions hold.
      if (from_any && t.to == state_) continue;
      if (!holds(t)) continue;
      // Only triggers tested by the transition being taken are used up; others stay set for later.
      for (const AnimatorCondition& cond : t.conditions) {
        const AnimatorParameter* p = c->parameter(cond.parameter);
        if (p && p->type == AnimatorParameterType::kTrigger) values_[cond.parameter] = 0;
      }
      const std::string target = t.to;  // `t` may not outlive a controller swap
      // The duration is a share of the current state's length, so 0.25 on a 2 second state blends
      // for 0.5 seconds. It is worked out before enter() changes state_.
      enter(target, 0, t.duration * state_seconds(state_), true);
      return;
    }
  }
}

// Enabling does not clear the set of used keys, so a message appears once in the component's
// lifetime. The set is mutable so that const getters can warn too.
void Animator::warn_once(const std::string& key, const std::string& text) const {
  if (warned_.insert(key).second) log::warn("{}", text);
}

// "SetInt" is a second name for SetInteger. The cast picks the Play overload without a start time,
// the only one registered as an action.
GALLOWS_REGISTER(Animator) {
  using A = Animator;
  type.property("enabled", &Component::enabled, &Component::set_enabled)
      .field("controller", &A::controller)
      .field("speed", &A::speed)
      .read_only("state", &A::state)
      .read_only("normalizedTime", &A::normalized_time)
      .read_only("isInTransition", &A::is_in_transition)
      .action("Play", static_cast<void (A::*)(const std::string&)>(&A::Play))
      .action("CrossFade", &A::CrossFade)
      .action("CrossFadeInFixedTime", &A::CrossFadeInFixedTime)
      .action("SetFloat", &A::SetFloat)
      .action("SetInteger", &A::SetInteger)
      .action("SetInt", &A::SetInteger)
      .action("SetBool", &A::SetBool)
      .action("SetTrigger", &A::SetTrigger)
      .action("ResetTrigger", &A::ResetTrigger);
}

}  // namespace gallows
