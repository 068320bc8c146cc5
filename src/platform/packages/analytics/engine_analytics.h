#pragma once

#include <string_view>

#include "platform/data/value.h"

// The engine analytics service, simulated: its standard events and custom events are
// recorded by the analytics recorder (see analytics_recorder.h) under the service name
// "engine_analytics". `extra` is a dictionary of additional values; its entries are sent
// beside the event's own parameters, which win on a clash of keys.
namespace gallows::engine_analytics {

inline constexpr std::string_view kService = "engine_analytics";

void game_start(Value extra = Value::object());
void level_start(int level_index, Value extra = Value::object());
void level_complete(int level_index, Value extra = Value::object());
void level_fail(int level_index, Value extra = Value::object());
void screen_visit(std::string_view screen_name, Value extra = Value::object());
void custom_event(std::string_view name, Value values = Value::object());

}  // namespace gallows::engine_analytics
