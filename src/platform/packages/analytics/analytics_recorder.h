#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/subsystem.h"
#include "platform/data/value.h"
#include "platform/packages/analytics/analytics_file.h"

namespace gallows {
class Engine;
}

namespace gallows::analytics {

// Where both simulated analytics services deliver their events: one journal file,
// `analytics.jsonl` in the engine's data directory (none when the engine keeps its data in
// memory), and the list of events sent since the automation runner last looked.
class AnalyticsRecorder : public Subsystem {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  // The runner drains the list at each snapshot; without a runner nobody does, so the
  // oldest events give way past this many.
  static constexpr size_t kMaxRecent = 4096;

  explicit AnalyticsRecorder(Engine& engine);

  // The recorder of the running engine, or null when no engine runs.
  static AnalyticsRecorder* current();

  // Records one event: {"time", "service", "name", "data"}, time in seconds of real time
  // since the engine started.
  void record(std::string_view service, std::string_view name, Value data);

  // The events recorded since the previous call, oldest first.
  std::vector<Value> take_recent();
  size_t recent_count() const { return recent_.size(); }

  // Empty while events are kept in memory only.
  std::filesystem::path file_path() const;

 private:
  Engine& engine_;
  std::unique_ptr<AnalyticsFile> file_;
  std::deque<Value> recent_;
};

}  // namespace gallows::analytics
