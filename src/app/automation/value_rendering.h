#pragma once

#include "platform/data/value.h"

namespace gallows {

// Field values of float type reach JSON as doubles (0.1f reads 0.10000000149011612).
// Renders every number that a float holds exactly in the float's shortest form (0.1),
// so a value set through a scenario reads back as it was written. Doubles that no float
// holds are left alone.
Value tidy_floats(Value value);

}  // namespace gallows
