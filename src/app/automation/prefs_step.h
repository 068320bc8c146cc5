#pragma once

#include "platform/data/value.h"

namespace gallows {

class SettingsStore;

// Writes {"KEY": integer} entries to the store and deletes {"KEY": null} ones. Every
// entry is checked before the first is written, so a bad one changes nothing.
void apply_scenario_prefs(SettingsStore& prefs, const Value& entries);

}  // namespace gallows
