#include "platform/packages/analytics/analytics_recorder.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"

namespace gallows::analytics {
namespace {

[[maybe_unused]] const bool installed = register_engine_installer(
    [](Engine& engine) { engine.add_subsystem(std::make_unique<AnalyticsRecorder>(engine)); });

// Milliseconds are as fine as an analytics timestamp needs, and keep the float sums of
// frame times from printing as long tails.
double rounded_seconds(double seconds) {
  return std::round(seconds * 1000.0) / 1000.0;
}

// The journal keeps the fields in reading order; names or data that are not valid UTF-8
// are stored with replacement characters rather than lost.
std::string journal_line(const Value& event) {
  nlohmann::ordered_json line;
  line["time"] = event["time"];
  line["service"] = event["service"];
  line["name"] = event["name"];
  line["data"] = nlohmann::ordered_json(event["data"]);
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// {"launch": "2026-12-24T21:05:09.125Z"}: when this engine started, in UTC to the
// millisecond, as the first line of the launch in the journal.
std::string launch_line() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof(stamp), "%Y-%m-%dT%H:%M:%S", &utc);
  char text[64];
  std::snprintf(text, sizeof(text), "{\"launch\":\"%s.%03dZ\"}", stamp, static_cast<int>(millis));
  return text;
}

}  // namespace

AnalyticsRecorder::AnalyticsRecorder(Engine& engine) : engine_(engine) {
  const auto& dir = engine.options().data_dir;
  if (!dir.empty()) file_ = std::make_unique<AnalyticsFile>(dir / kFileName, launch_line());
}

AnalyticsRecorder* AnalyticsRecorder::current() {
  if (!Engine::exists()) return nullptr;
  return Engine::current().subsystem<AnalyticsRecorder>();
}

void AnalyticsRecorder::record(std::string_view service, std::string_view name, Value data) {
  if (!data.is_object()) data = Value::object();
  Value event = {{"time", rounded_seconds(engine_.time().unscaled_time)},
                 {"service", std::string(service)},
                 {"name", std::string(name)},
                 {"data", std::move(data)}};
  if (file_) file_->append(journal_line(event));
  recent_.push_back(std::move(event));
  while (recent_.size() > kMaxRecent) recent_.pop_front();
}

std::vector<Value> AnalyticsRecorder::take_recent() {
  std::vector<Value> out(std::make_move_iterator(recent_.begin()),
                         std::make_move_iterator(recent_.end()));
  recent_.clear();
  return out;
}

std::filesystem::path AnalyticsRecorder::file_path() const {
  return file_ ? file_->path() : std::filesystem::path();
}

}  // namespace gallows::analytics
