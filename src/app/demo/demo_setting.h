#pragma once

#include <string>

#include "platform/core/component.h"

namespace gallows {

// Writes an integer to the settings store and reads it back, as the game's progress
// keys do: at the moment of use, with no cache of its own.
class DemoSetting : public Component {
 public:
  std::string key = "DemoRuns";
  int value = 0;
  int readBack = 0;
  // On start: value = the stored value + 1, then Save (counts the runs of the demo).
  bool countOnStart = true;

  void start() override;

  void Save();
  void Load();
  void Store(const std::string& store_key, int store_value);
};

}  // namespace gallows
