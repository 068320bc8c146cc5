#pragma once

#include <cstddef>
#include <string>

#include "platform/data/value.h"

namespace gallows {

// Field values of float type reach JSON as doubles (0.1f reads 0.10000000149011612).
// Renders every number that a float holds exactly in the float's shortest form (0.1),
// so a value set through a scenario reads back as it was written. Doubles that no float
// holds are left alone.
Value tidy_floats(Value value);

// A value as JSON text for a message, at most about `limit` characters: longer texts,
// lists and objects are cut with "...", and nesting past a few levels is elided, so a
// huge or deeply nested bad value never becomes a huge line on the console and in the log.
std::string brief_json(const Value& value, size_t limit = 120);

}  // namespace gallows
