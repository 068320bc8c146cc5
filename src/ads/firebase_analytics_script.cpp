/*
 * Builds one-line text events about level progress and hands them to the event analytics service.
 * awake() settles which copy persists and keeps it in the static instance. The two sending actions
 * never read instance, so they log from whichever copy they are called on.
 */
#include "ads/firebase_analytics_script.h"

#include "platform/core/engine.h"
#include "platform/data/type_builder.h"
#include "platform/packages/analytics/event_analytics.h"

GALLOWS_REGISTER(FirebaseAnalyticsScript) {
  type.field("instance", &FirebaseAnalyticsScript::instance)
      .action("MainShowAnalytic", &FirebaseAnalyticsScript::MainShowAnalytic)
      .action("ShowAnalytic", &FirebaseAnalyticsScript::ShowAnalytic);
}

void FirebaseAnalyticsScript::awake() {
  // A first sender on its way out (destroyed this frame) no longer counts.
  const FirebaseAnalyticsScript* first = instance.get();
  // The early return leaves instance on the first sender. The whole game object goes, along with
  // other components on it.
  if (first && first != this && !first->being_destroyed()) {
    gallows::engine().destroy(&game_object());
    return;
  }
  instance = this;
  gallows::engine().dont_destroy_on_load(&game_object());
}

void FirebaseAnalyticsScript::MainShowAnalytic(std::string MainLevelNo, int levelNumber,
                                               std::string status) {
  gallows::event_analytics::log_event(MainLevelNo + " " + std::to_string(levelNumber) + " " +
                                      status);
}

void FirebaseAnalyticsScript::ShowAnalytic(std::string subLevelNo, int levelNumber,
                                           std::string status) {
  gallows::event_analytics::log_event(subLevelNo + "  " + std::to_string(levelNumber) + " " +
                                      status);
}
