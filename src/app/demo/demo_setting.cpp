/*
 * Keeps one integer under a key in the engine's settings store. Both the start-up count and Store
 * set the fields first and then go through Save, which writes and reads back; Load refreshes the
 * read-back field and leaves the value to be written alone.
 */
#include "app/demo/demo_setting.h"

#include "app/demo/demo_stats.h"
#include "app/demo/narration.h"
#include "platform/core/engine.h"
#include "platform/data/type_builder.h"

namespace gallows {

GALLOWS_REGISTER(DemoSetting) {
  type.field("key", &DemoSetting::key)
      .field("value", &DemoSetting::value)
      .field("readBack", &DemoSetting::readBack)
      .field("countOnStart", &DemoSetting::countOnStart)
      .action("Save", &DemoSetting::Save)
      .action("Load", &DemoSetting::Load)
      .action("Store", &DemoSetting::Store);
}

void DemoSetting::start() {
  if (!countOnStart) return;
  // The value set in the scene is replaced here: with 4 in the store, 5 is written.
  value = game_object().engine().prefs().get_int(key) + 1;
  Save();
}

void DemoSetting::Save() {
  SettingsStore& prefs = game_object().engine().prefs();
  prefs.set_int(key, value);
  // Read from the store and not copied from the field, so the log line shows what the store really
  // returns.
  readBack = prefs.get_int(key);
  DemoStats::lastEvent = "saved " + key;
  log::info("{} DemoSetting wrote \"{}\" = {} to the settings store and read back {}",
            demo_moment(), key, value, readBack);
}

void DemoSetting::Load() {
  readBack = game_object().engine().prefs().get_int(key);
  log::info("{} DemoSetting read \"{}\" = {}", demo_moment(), key, readBack);
}

void DemoSetting::Store(const std::string& store_key, int store_value) {
  // The new key stays in the field, so later Save and Load calls use it as well.
  key = store_key;
  value = store_value;
  Save();
}

}  // namespace gallows
