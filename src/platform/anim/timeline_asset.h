#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/data/assets.h"
#include "platform/data/value.h"

namespace gallows {

class AssetNode;

// Where a track acts: an object below the director's own object, or below one of the
// objects bound to the director (by index into its bindings). An empty path is that
// object itself.
struct TimelineTarget {
  int binding = -1;  // -1: the director's own object
  std::string path;
  std::string describe() const;
};

// What an activation track leaves its object as once the director stops or finishes.
enum class PostPlayback { kInactive, kActive, kRevert, kLeaveAsIs };

// Keeps an object active over [start, end) of the timeline and inactive elsewhere.
struct ActivationTrack {
  TimelineTarget target;
  float start = 0;
  float end = 0;
  PostPlayback post_playback = PostPlayback::kInactive;
};

// Calls a registered action on the target's components when play reaches `time`.
struct TimelineSignal {
  float time = 0;
  TimelineTarget target;
  std::string component;  // empty: the first component that has the action
  std::string action;
  std::vector<Value> args;
};

// A timeline: a duration, activation tracks and signals (by rising time).
class TimelineAsset : public Asset {
 public:
  static constexpr const char* kAssetKind = "timelines";

  float duration = 0;
  std::vector<ActivationTrack> activation_tracks;
  std::vector<TimelineSignal> signals;

  // Reads a catalog entry (format in docs/assets.md). Throws AssetFormatError.
  static std::shared_ptr<TimelineAsset> from_json(const AssetNode& root);
};

}  // namespace gallows
