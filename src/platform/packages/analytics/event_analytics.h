#pragma once

#include <string_view>

#include "platform/data/value.h"

// The event analytics SDK, simulated: every logged event is recorded by the analytics
// recorder (see analytics_recorder.h) under the service name "event_analytics".
namespace gallows::event_analytics {

inline constexpr std::string_view kService = "event_analytics";

// Logs a named event with its parameters (an object; anything else counts as none).
// The name is taken as it stands, blanks included.
void log_event(std::string_view name, Value parameters = Value::object());

}  // namespace gallows::event_analytics
