/*
 * Gives each standard event its own function, which folds the event's parameter into the caller's
 * extra values and passes the result to `send`. That helper hands it to the running engine's
 * recorder, or drops it with a warning when there is none.
 */
#include "platform/packages/analytics/engine_analytics.h"

#include <string>

#include "platform/core/log.h"
#include "platform/packages/analytics/analytics_recorder.h"

namespace gallows::engine_analytics {
namespace {

void send(std::string_view name, Value data) {
  auto* recorder = analytics::AnalyticsRecorder::current();
  if (!recorder) {
    log::warn("analytics: no engine is running; event '{}' is dropped", name);
    return;
  }
  recorder->record(kService, name, std::move(data));
}

// The parameter is written last, so {"level_index": 9} sent with level 3 records 3.
Value with(Value extra, std::string_view key, Value value) {
  if (!extra.is_object()) extra = Value::object();
  extra[std::string(key)] = std::move(value);
  return extra;
}

}  // namespace

void game_start(Value extra) {
  send("game_start", extra.is_object() ? std::move(extra) : Value::object());
}

void level_start(int level_index, Value extra) {
  send("level_start", with(std::move(extra), "level_index", level_index));
}

void level_complete(int level_index, Value extra) {
  send("level_complete", with(std::move(extra), "level_index", level_index));
}

void level_fail(int level_index, Value extra) {
  send("level_fail", with(std::move(extra), "level_index", level_index));
}

void screen_visit(std::string_view screen_name, Value extra) {
  send("screen_visit", with(std::move(extra), "screen_name", std::string(screen_name)));
}

// The name goes out unchanged, so a custom "level_fail" is recorded under the same name and
// service as the standard event.
void custom_event(std::string_view name, Value values) {
  send(name, values.is_object() ? std::move(values) : Value::object());
}

}  // namespace gallows::engine_analytics
