/*
 * Passes each logged event on to the running engine's recorder, or drops it with a warning when no
 * engine runs.
 */
#include "platform/packages/analytics/event_analytics.h"

#include "platform/core/log.h"
#include "platform/packages/analytics/analytics_recorder.h"

namespace gallows::event_analytics {

void log_event(std::string_view name, Value parameters) {
  auto* recorder = analytics::AnalyticsRecorder::current();
  if (!recorder) {
    log::warn("analytics: no engine is running; event '{}' is dropped", name);
    return;
  }
  recorder->record(kService, name, std::move(parameters));
}

}  // namespace gallows::event_analytics
