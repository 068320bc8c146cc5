// The game syncs its progress at its natural boundaries: after them, the database file
// alone (what a power cut leaves when the WAL's last writes were never written out) holds
// everything written so far.
#include <gtest/gtest.h>

#include "flow/real_scenes_fixture.h"
#include "store/store_test_support.h"

namespace gallows::testing {
namespace {

class ProgressSyncTest : public RealScenesTest {
 protected:
  int in_file_alone(const std::string& key) {
    const auto found = store_test::database_file_alone(data_dir / "settings.db");
    const auto it = found.find(key);
    return it == found.end() ? -1 : it->second;
  }
};

TEST_F(ProgressSyncTest, SceneLoadsALevelCompleteAndQuitSyncTheStore) {
  launch();
  engine->prefs().set_int("CurrentLevel", 1);
  engine->prefs().set_int("CurrentSubLevel", 1);
  engine->prefs().set_int("TotalCoin", 51);
  ASSERT_EQ(in_file_alone("TotalCoin"), -1) << "a write was synced on its own";

  ASSERT_TRUE(engine->scenes().load("GamePlay1"));
  frames(2);
  EXPECT_EQ(in_file_alone("TotalCoin"), 51);

  gui().OnlevelComplete();
  EXPECT_EQ(in_file_alone("TotalCoin"), 251);
  EXPECT_EQ(in_file_alone("unlockSubLevel"), 1);

  ASSERT_TRUE(engine->scenes().load("MainMenu"));
  frames(2);
  engine->prefs().set_int("TotalCoin", 7);
  gui().YesQuit();
  EXPECT_TRUE(engine->app().quit_requested);
  EXPECT_EQ(in_file_alone("TotalCoin"), 7);
}

}  // namespace
}  // namespace gallows::testing
