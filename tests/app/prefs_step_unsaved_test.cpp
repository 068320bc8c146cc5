// The prefs step on a store that cannot save: it must not claim a write it could not make.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/store/settings_store.h"
#include "runner_support.h"

namespace gallows::app_test {
namespace {

namespace fs = std::filesystem;

class PrefsStepUnsavedTest : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    std::string pattern = (fs::temp_directory_path() / "gallows-prefs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    data_dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(data_dir_, ec);
    RunnerTest::TearDown();
  }
  fs::path data_dir_;
};

// A directory where the store's WAL belongs leaves the store readable but not writable.
TEST_F(PrefsStepUnsavedTest, AWriteTheStoreCouldNotKeepIsReportedAsForThisRunOnly) {
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(data_dir_));
    store.set_int("TotalCoin", 40);
  }
  fs::create_directory(data_dir_ / "settings.db-wal");
  ScenarioOptions o = options();
  o.data_dir = data_dir_;
  const Value out =
      run_scenario({{"steps", {{{"prefs", {{"TotalCoin", 90}}}}, {{"snapshot", "after"}}}}}, o);
  const Value& shot = out.at("snapshots").at(0);
  EXPECT_EQ(shot.at("prefs").at("TotalCoin"), 90);
  std::vector<std::string> claims;
  for (const Value& entry : shot.at("log")) {
    const std::string text = entry.at("text");
    if (text.starts_with("scenario:"))
      claims.push_back(entry.at("level").get<std::string>() + " " + text);
  }
  EXPECT_EQ(claims, std::vector<std::string>{
                        "warning scenario: set the setting \"TotalCoin\" to 90 for this run only"});

  fs::remove(data_dir_ / "settings.db-wal");
  SettingsStore reopened;
  ASSERT_TRUE(reopened.open(data_dir_));
  EXPECT_EQ(reopened.get_int("TotalCoin"), 40);
}

}  // namespace
}  // namespace gallows::app_test
