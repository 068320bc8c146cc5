#pragma once

#include <string>

#include "platform/data/value.h"

namespace gallows {

class Engine;

// The state a snapshot step records: frame and time figures, the active scene, every
// settings key, the requested values, what was logged since the previous snapshot, and
// every registered snapshot section.
Value take_snapshot(Engine& engine, const std::string& label, Value values);

}  // namespace gallows
