/*
 * Builds an AnimatorController from its JSON asset and checks it while loading, so that Animator
 * can follow state names without meeting a dangling one. Parameters and states are read before
 * transitions, because read_transition and read_condition look names up in the partly built
 * controller. Reading a state also loads its clip, so a missing clip fails the controller. A
 * static initializer registers the loader with the asset library.
 */
#include "platform/anim/animator_controller.h"

#include "platform/render/asset_reader.h"

namespace gallows {
namespace {

// The position of a name is cast straight to AnimatorParameterType, so this order must match the
// enum's.
const std::vector<std::string> kParameterTypes{"Float", "Int", "Bool", "Trigger"};
// Cast to ConditionMode in the same way, and indexed by it for the error text in read_condition.
const std::vector<std::string> kModes{"If", "IfNot", "Greater", "Less", "Equals", "NotEqual"};

// A parameter is either just a type name, which leaves the default value as the struct sets it, or
// an object with a type and an optional default.
AnimatorParameter read_parameter(const std::string& name, const AssetNode& node) {
  AnimatorParameter p;
  p.name = name;
  if (node.is_string()) {
    p.type = static_cast<AnimatorParameterType>(node.choice(kParameterTypes));
    return p;
  }
  node.allow_only({"type", "default"});
  p.type = static_cast<AnimatorParameterType>(node["type"].choice(kParameterTypes));
  if (node.has("default")) {
    const AssetNode d = node["default"];
    switch (p.type) {
      case AnimatorParameterType::kFloat:
        p.default_value = d.real();
        break;
      case AnimatorParameterType::kInt:
        p.default_value = static_cast<float>(d.integer());
        break;
      // Bool and Trigger both take a flag. A trigger whose default is true is set again at each
      // enabling of the Animator.
      default:
        p.default_value = d.boolean() ? 1.0f : 0.0f;
    }
  }
  return p;
}

// Speed 0 is accepted; a blend measured by that state's length then becomes a cut.
AnimatorState read_state(const AssetNode& node) {
  node.allow_only({"name", "clip", "speed", "loop"});
  AnimatorState s;
  s.name = node["name"].text();
  s.speed = node.real_or("speed", 1);
  if (s.speed < 0) node["speed"].fail("a state's speed cannot be below 0");
  const AnimationClip* clip = nullptr;
  if (node.has("clip")) {
    const AssetNode clip_node = node["clip"];
    s.clip = AssetRef<AnimationClip>(clip_node.text());
    // Loading the clip here serves both to report a missing one early and to read its wrap mode
    // below. A state may also have no clip at all.
    clip = s.clip.get();
    if (!clip) clip_node.fail("there is no clips entry named '" + s.clip.name() + "'");
  }
  // An explicit "loop" overrides the clip: a looping clip with "loop" false plays through and
  // holds its last pose. Without it, looping and ping-pong clips keep their mode, and a clip set
  // to Once is held as well.
  if (node.has("loop")) {
    s.wrap = node["loop"].boolean() ? WrapMode::kLoop : WrapMode::kClampForever;
  } else if (clip &&
             (clip->wrap_mode == WrapMode::kLoop || clip->wrap_mode == WrapMode::kPingPong)) {
    s.wrap = clip->wrap_mode;
  } else {
    // A state that has played through holds its last pose.
    s.wrap = WrapMode::kClampForever;
  }
  return s;
}

// The parameter's type decides which modes are allowed, so `c` must already hold all its
// parameters.
AnimatorCondition read_condition(const AssetNode& node, const AnimatorController& c) {
  node.allow_only({"parameter", "mode", "threshold"});
  AnimatorCondition cond;
  cond.parameter = node["parameter"].text();
  const AnimatorParameter* p = c.parameter(cond.parameter);
  if (!p) node["parameter"].fail("there is no parameter named '" + cond.parameter + "'");
  const bool flag =
      p->type == AnimatorParameterType::kBool || p->type == AnimatorParameterType::kTrigger;
  // With no mode given, a flag is tested for being set and a number for being greater than the
  // threshold. As that defaults to 0, a bare Int condition means "above 0".
  cond.mode = static_cast<ConditionMode>(node.choice_or(
      "mode", kModes, static_cast<int>(flag ? ConditionMode::kIf : ConditionMode::kGreater)));
  const bool flag_mode = cond.mode == ConditionMode::kIf || cond.mode == ConditionMode::kIfNot;
  const bool equality =
      cond.mode == ConditionMode::kEquals || cond.mode == ConditionMode::kNotEqual;
  // Flags go only with If and IfNot, numbers only with the comparisons, so Greater on a Bool
  // fails. Equals and NotEqual are kept to Int, since exact equality is unreliable for computed
  // floats.
  if (flag != flag_mode || (equality && p->type != AnimatorParameterType::kInt))
    node.fail("mode '" + kModes[static_cast<size_t>(cond.mode)] + "' does not fit the " +
              kParameterTypes[static_cast<size_t>(p->type)] + " parameter '" + cond.parameter +
              "'");
  cond.threshold = node.real_or("threshold", 0);
  return cond;
}

AnimatorTransition read_transition(const AssetNode& node, const AnimatorController& c) {
  node.allow_only({"from", "to", "duration", "exitTime", "conditions"});
  AnimatorTransition t;
  t.from = node["from"].text();
  // An empty `from` is how Animator recognizes a transition from any state. The word is taken
  // before the state lookup, so a state named "Any" cannot be used as a source.
  if (t.from == "Any") {
    t.from.clear();
  } else if (!c.state(t.from)) {
    node["from"].fail("there is no state named '" + t.from + "'");
  }
  t.to = node["to"].text();
  if (!c.state(t.to)) node["to"].fail("there is no state named '" + t.to + "'");
  // A share of the source state's length, not seconds: the default 0.25 lasts 0.5 seconds when
  // leaving a 2 second state.
  t.duration = node.real_or("duration", 0.25f);
  if (t.duration < 0) node["duration"].fail("a transition cannot last less than 0");
  if (node.has("exitTime")) t.exit_time = node["exitTime"].real();
  if (node.has("conditions")) {
    const AssetNode list = node["conditions"];
    for (size_t i = 0; i < list.size(); ++i) t.conditions.push_back(read_condition(list.at(i), c));
  }
  if (t.conditions.empty() && !t.exit_time)
    node.fail("a transition needs conditions or an exit time, or it would fire every frame");
  return t;
}

}  // namespace

// The result points into the `states` vector, so it is valid only until that vector changes.
const AnimatorState* AnimatorController::state(std::string_view name) const {
  for (const auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

const AnimatorParameter* AnimatorController::parameter(std::string_view name) const {
  for (const auto& p : parameters)
    if (p.name == name) return &p;
  return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::from_json(const AssetNode& root) {
  root.allow_only({"defaultState", "parameters", "states", "transitions"});
  auto c = std::make_shared<AnimatorController>();
  if (root.has("parameters"))
    for (const auto& [name, node] : root["parameters"].members())
      c->parameters.push_back(read_parameter(name, node));
  const AssetNode states = root["states"];
  for (size_t i = 0; i < states.size(); ++i) {
    AnimatorState s = read_state(states.at(i));
    // Lookup returns the first match, so a second state with the same name could never be reached.
    if (c->state(s.name)) states.at(i)["name"].fail("a second state named '" + s.name + "'");
    c->states.push_back(std::move(s));
  }
  // Must come before the next line, which calls front() even when the file names a default state.
  if (c->states.empty()) states.fail("a controller needs at least one state");
  c->default_state = root.text_or("defaultState", c->states.front().name);
  if (!c->state(c->default_state))
    root["defaultState"].fail("there is no state named '" + c->default_state + "'");
  if (root.has("transitions")) {
    const AssetNode list = root["transitions"];
    for (size_t i = 0; i < list.size(); ++i)
      c->transitions.push_back(read_transition(list.at(i), *c));
  }
  return c;
}

namespace {

// Only the registration happens at startup; the document is opened when a controller is requested
// by name.
[[maybe_unused]] const bool registered = [] {
  AssetLibrary::instance().register_loader(
      AnimatorController::kAssetKind,
      [](const std::filesystem::path& dir, const std::string& name) {
        const AssetDocument doc = AssetDocument::open(dir, AnimatorController::kAssetKind, name);
        return std::shared_ptr<Asset>(AnimatorController::from_json(doc.root()));
      });
  return true;
}();

}  // namespace
}  // namespace gallows
