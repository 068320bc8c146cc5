/*
 * Reads a timeline from its JSON document and checks it while loading, so that the director can
 * rely on ordered signals and on ranges inside the duration. from_json reads the tracks and
 * signals through the helpers above it, notes the latest moment any of them reaches, and settles
 * the duration from that. A bad value is reported through fail on the node that holds it. The
 * loader registered at the end ties this to the asset library.
 */
#include "platform/anim/timeline_asset.h"

#include <algorithm>

#include "platform/data/registry.h"
#include "platform/render/asset_reader.h"

namespace gallows {
namespace {

// The position in this list is cast straight to PostPlayback, so the order has to follow the
// enumerators.
const std::vector<std::string> kPostPlayback{"Inactive", "Active", "Revert", "LeaveAsIs"};

TimelineTarget read_target(const AssetNode& node) {
  TimelineTarget target;
  // The short form: a bare string is a path, and the binding keeps its default.
  if (node.is_string()) {
    target.path = node.text();
    return target;
  }
  node.allow_only({"binding", "path"});
  target.binding = node.integer_or("binding", -1);
  if (target.binding < -1) node["binding"].fail("a binding index cannot be negative");
  target.path = node.text_or("path", "");
  return target;
}

ActivationTrack read_activation(const AssetNode& node) {
  node.allow_only({"target", "start", "end", "postPlayback"});
  ActivationTrack track;
  track.target = read_target(node["target"]);
  track.start = node["start"].real();
  track.end = node["end"].real();
  if (track.start < 0) node["start"].fail("a track cannot start before 0");
  if (track.end < track.start) node["end"].fail("a track cannot end before it starts");
  track.post_playback = static_cast<PostPlayback>(
      node.choice_or("postPlayback", kPostPlayback, static_cast<int>(PostPlayback::kInactive)));
  return track;
}

TimelineSignal read_signal(const AssetNode& node) {
  node.allow_only({"time", "target", "component", "action", "args"});
  TimelineSignal signal;
  signal.time = node["time"].real();
  if (signal.time < 0) node["time"].fail("a signal cannot come before 0");
  signal.target = node.has("target") ? read_target(node["target"]) : TimelineTarget{};
  signal.action = node["action"].text();
  if (signal.action.empty()) node["action"].fail("a signal needs an action name");
  if (node.has("component")) {
    signal.component = node["component"].text();
    // Looked up at load, so a misspelt component or action shows up before the signal comes due.
    // Without a component there is no type to check the action against.
    const TypeInfo* type = Registry::instance().find(signal.component);
    if (!type)
      node["component"].fail("there is no component type named '" + signal.component + "'");
    if (!type->action(signal.action))
      node["action"].fail(signal.component + " has no action named '" + signal.action + "'");
  }
  if (node.has("args")) {
    const AssetNode args = node["args"];
    for (size_t i = 0; i < args.size(); ++i) signal.args.push_back(args.at(i).raw());
  }
  return signal;
}

}  // namespace

// Path \"Door\" with binding 2 gives \"'Door' below binding 2\". The director also builds its
// warning keys from this text, so each distinct target is reported separately.
std::string TimelineTarget::describe() const {
  std::string base = binding < 0 ? "the director's object" : "binding " + std::to_string(binding);
  return path.empty() ? base : "'" + path + "' below " + base;
}

std::shared_ptr<TimelineAsset> TimelineAsset::from_json(const AssetNode& root) {
  root.allow_only({"duration", "activationTracks", "signals"});
  auto t = std::make_shared<TimelineAsset>();
  float latest = 0;
  if (root.has("activationTracks")) {
    const AssetNode list = root["activationTracks"];
    for (size_t i = 0; i < list.size(); ++i) {
      t->activation_tracks.push_back(read_activation(list.at(i)));
      latest = std::max(latest, t->activation_tracks.back().end);
    }
  }
  if (root.has("signals")) {
    const AssetNode list = root["signals"];
    for (size_t i = 0; i < list.size(); ++i) {
      t->signals.push_back(read_signal(list.at(i)));
      latest = std::max(latest, t->signals.back().time);
    }
    // The director stops at the first signal past its stretch, so the order by time is required.
    // Signals at equal times keep their order in the document.
    std::stable_sort(
        t->signals.begin(), t->signals.end(),
        [](const TimelineSignal& a, const TimelineSignal& b) { return a.time < b.time; });
  }
  // Without a stated duration the timeline lasts until its last track ends.
  t->duration = root.real_or("duration", latest);
  if (t->duration < 0) root["duration"].fail("a timeline cannot last less than 0 seconds");
  // Can fail only for a stated duration: 5 with a track ending at 6 is refused, while a left-out
  // one equals `latest`.
  if (latest > t->duration)
    root["duration"].fail("a track or signal reaches " + std::to_string(latest) +
                          " s, past the end of the timeline");
  return t;
}

namespace {

// Initializing this constant is what runs the registration, during static initialization and
// without a call from elsewhere.
[[maybe_unused]] const bool registered = [] {
  AssetLibrary::instance().register_loader(
      TimelineAsset::kAssetKind, [](const std::filesystem::path& dir, const std::string& name) {
        const AssetDocument doc = AssetDocument::open(dir, TimelineAsset::kAssetKind, name);
        return std::shared_ptr<Asset>(TimelineAsset::from_json(doc.root()));
      });
  return true;
}();

}  // namespace
}  // namespace gallows
