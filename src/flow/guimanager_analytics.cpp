#include "ads/firebase_analytics_script.h"
#include "flow/guimanager.h"
#include "platform/core/engine.h"
#include "progress/keys.h"

// Level starts and outcomes go to the analytics sender. Analytics are optional: without a
// sender (a level scene opened on its own) nothing is sent and the flow goes on.

void Guimanager::report_level_status(const char* status) const {
  const int level = gallows::prefs().get_int(game::keys::kCurrentLevel);
  const int sub_level = gallows::prefs().get_int(game::keys::kCurrentSubLevel);
  // Past the last mission the keys name no level; nothing is reported for them.
  if (level > game::levels::kLastLevel) return;
  FirebaseAnalyticsScript* sender = FirebaseAnalyticsScript::instance.get();
  if (!sender || sender->being_destroyed()) {
    gallows::log::info("no analytics sender: level status '{}' not sent", status);
    return;
  }
  gallows::engine().guarded(*sender, "MainShowAnalytic",
                            [&] { sender->MainShowAnalytic("MainLevel", level, status); });
  if (sub_level <= game::levels::kLastSubLevel) {
    gallows::engine().guarded(*sender, "ShowAnalytic",
                              [&] { sender->ShowAnalytic("SubLevel", sub_level, status); });
  }
}
