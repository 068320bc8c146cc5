#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

// Reports level and sub-level starts, completions and failures to the event analytics
// service. One sender lives for the whole run: the first one created survives scene loads
// and any later copy (the menu scene is opened again and again) removes itself.
class FirebaseAnalyticsScript : public gallows::Component {
 public:
  static inline gallows::Ref<FirebaseAnalyticsScript> instance;

  void awake() override;

  // "<MainLevelNo> <levelNumber> <status>", e.g. "MainLevel 3 Start".
  void MainShowAnalytic(std::string MainLevelNo, int levelNumber, std::string status);
  // "<subLevelNo>  <levelNumber> <status>" with two blanks, e.g. "SubLevel  7 Failed".
  void ShowAnalytic(std::string subLevelNo, int levelNumber, std::string status);
};
