/*
 * Reads clip assets from JSON into AnimationClip objects and samples their curves at a given time.
 * from_json takes the length first, because each event is checked against it, then the curves,
 * then the events, which it sorts by time. Curves are resolved against the type registry while
 * loading, so a wrong component or field name fails there and not during play. The reader packs
 * the keys into flat arrays, and AnimationCurve::sample depends on that packing. A static
 * initializer registers the loader with the asset library.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>

#include "platform/render/asset_reader.h"

namespace gallows {
namespace {

// A width of 0 marks a kind that cannot be animated, and read_curve rejects it.
int width_of(FieldKind kind) {
  switch (kind) {
    case FieldKind::kFloat:
    case FieldKind::kInt:
    case FieldKind::kBool:
      return 1;
    case FieldKind::kVec2:
      return 2;
    case FieldKind::kVec3:
      return 3;
    case FieldKind::kColor:
      return 4;
    default:
      return 0;
  }
}

// Appends exactly curve.width numbers, which sample() counts on when it finds key k at values[k *
// width]. The curve's kind and width must be set before the first call.
void read_value(const AssetNode& node, const AnimationCurve& curve, std::vector<float>& out) {
  switch (curve.kind) {
    case FieldKind::kBool:
      out.push_back(node.boolean() ? 1.0f : 0.0f);
      return;
    case FieldKind::kInt:
      // A float holds whole numbers exactly only up to 16777216 (2^24); larger integers are
      // rounded.
      out.push_back(static_cast<float>(node.integer()));
      return;
    case FieldKind::kColor: {
      const Color c = node.color();
      out.insert(out.end(), {c.r, c.g, c.b, c.a});
      return;
    }
    default: {
      const std::vector<float> numbers = node.floats();
      // The file decides how many numbers come back here. One short key would shift the values of
      // every later key, so the count is checked before anything is appended.
      if (static_cast<int>(numbers.size()) != curve.width)
        node.fail("expected " + std::to_string(curve.width) + " number(s) for " + curve.component +
                  "." + curve.field);
      out.insert(out.end(), numbers.begin(), numbers.end());
    }
  }
}

AnimationCurve read_curve(const AssetNode& node) {
  node.allow_only({"path", "component", "field", "keys"});
  AnimationCurve curve;
  curve.path = node.text_or("path", "");
  curve.component = node.text_or("component", "Transform");
  curve.field = node["field"].text();
  const TypeInfo* type = Registry::instance().find(curve.component);
  if (!type) node["component"].fail("there is no component type named '" + curve.component + "'");
  const FieldInfo* field = type->field(curve.field);
  if (!field) node["field"].fail(curve.component + " has no field named '" + curve.field + "'");
  curve.kind = field->kind;
  curve.width = width_of(field->kind);
  if (curve.width == 0 || field->read_only || field->is_static)
    node["field"].fail(curve.component + "." + curve.field + " cannot be animated");
  const AssetNode keys = node["keys"];
  if (keys.size() == 0) keys.fail("a curve needs at least one key");
  for (size_t i = 0; i < keys.size(); ++i) {
    const AssetNode key = keys.at(i);
    if (key.size() != 2) key.fail("expected [time, value]");
    const float time = key.at(0).real();
    // Equal times are allowed and make a jump. With keys 0:0, 1:5, 1:9 and 2:9, the value climbs
    // towards 5 just before time 1 and is 9 at time 1, because sample() takes the later of the two
    // keys.
    if (!curve.times.empty() && time < curve.times.back())
      key.at(0).fail("key times must not go down");
    curve.times.push_back(time);
    read_value(key.at(1), curve, curve.values);
  }
  return curve;
}

AnimationEvent read_event(const AssetNode& node, float length) {
  node.allow_only({"time", "component", "action", "args"});
  AnimationEvent event;
  event.time = node["time"].real();
  if (event.time < 0 || event.time > length)
    node["time"].fail("an event must lie within the clip (0 to " + std::to_string(length) + ")");
  event.action = node["action"].text();
  if (event.action.empty()) node["action"].fail("an event needs an action name");
  // The action can be checked at load only when the event names a component; otherwise the
  // receiver is not known until the event is called.
  if (node.has("component")) {
    event.component = node["component"].text();
    const TypeInfo* type = Registry::instance().find(event.component);
    if (!type) node["component"].fail("there is no component type named '" + event.component + "'");
    if (!type->action(event.action))
      node["action"].fail(event.component + " has no action named '" + event.action + "'");
  }
  if (node.has("args")) {
    const AssetNode args = node["args"];
    for (size_t i = 0; i < args.size(); ++i) event.args.push_back(args.at(i).raw());
  }
  return event;
}

}  // namespace

// Entries of the result past the curve's width stay 0, as does the whole result for a curve
// without keys.
std::array<float, 4> AnimationCurve::sample(float time) const {
  std::array<float, 4> out{0, 0, 0, 0};
  if (times.empty()) return out;
  const auto w = static_cast<size_t>(width);
  auto copy_key = [&](size_t key) {
    for (size_t c = 0; c < w; ++c) out[c] = values[key * w + c];
  };
  if (time <= times.front()) {
    copy_key(0);
    return out;
  }
  if (time >= times.back()) {
    copy_key(times.size() - 1);
    return out;
  }
  // Finds the first key strictly later than `time`. The two returns above keep it between 1 and
  // the last index, so `prev` is valid too. With times 0, 1 and 3, time 2 gives next = 2, prev = 1
  // and t = 0.5.
  const size_t next =
      static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
  const size_t prev = next - 1;
  if (steps()) {
    copy_key(prev);
    return out;
  }
  const float span = times[next] - times[prev];
  const float t = span > 0 ? (time - times[prev]) / span : 1.0f;
  for (size_t c = 0; c < w; ++c)
    out[c] = values[prev * w + c] + (values[next * w + c] - values[prev * w + c]) * t;
  return out;
}

std::shared_ptr<AnimationClip> AnimationClip::from_json(const AssetNode& root) {
  root.allow_only({"length", "wrapMode", "curves", "events"});
  auto clip = std::make_shared<AnimationClip>();
  clip->length = root.real_or("length", 1.0f);
  if (clip->length < 0) root["length"].fail("a clip cannot be shorter than 0 seconds");
  const auto& names = EnumNames<WrapMode>::names;
  clip->wrap_mode =
      static_cast<WrapMode>(root.choice_or("wrapMode", names, static_cast<int>(WrapMode::kOnce)));
  // "Default" defers to the clip's own mode, so a clip that names it has nothing left to defer to
  // and plays once.
  if (clip->wrap_mode == WrapMode::kDefault) clip->wrap_mode = WrapMode::kOnce;
  if (root.has("curves")) {
    const AssetNode curves = root["curves"];
    for (size_t i = 0; i < curves.size(); ++i) clip->curves.push_back(read_curve(curves.at(i)));
  }
  if (root.has("events")) {
    const AssetNode events = root["events"];
    for (size_t i = 0; i < events.size(); ++i)
      clip->events.push_back(read_event(events.at(i), clip->length));
    // The sort is stable so that events with the same time keep their order in the file.
    std::stable_sort(
        clip->events.begin(), clip->events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }
  return clip;
}

namespace {

// Initializing this constant runs the registration before it is needed by name; its value is not
// read, hence the attribute.
[[maybe_unused]] const bool registered = [] {
  AssetLibrary::instance().register_loader(
      AnimationClip::kAssetKind, [](const std::filesystem::path& dir, const std::string& name) {
        const AssetDocument doc = AssetDocument::open(dir, AnimationClip::kAssetKind, name);
        return std::shared_ptr<Asset>(AnimationClip::from_json(doc.root()));
      });
  return true;
}();

}  // namespace
}  // namespace gallows
