/*
 * Checks everyday use of the store: defaults, replacing, deleting, persistence and syncing. The
 * basic tests run twice, on a store that was never opened and on one opened in the test's
 * directory, and both must answer alike. The persistence tests close and reopen stores, and look
 * at the file through separate SQLite connections to see what really reached the disk.
 */
#include "platform/store/settings_store.h"

#include <climits>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "store_test_support.h"

namespace gallows::store_test {
namespace {

using namespace std::string_literals;

// Keys come from scene data: quotes, SQL, non-ASCII text and embedded NULs must all stay
// plain data.
const std::map<std::string, int> kAwkwardKeys = {
    {"CurrentLevel", 7},         {"", 1},
    {"it's", INT_MIN},           {"'); DROP TABLE settings; --", INT_MAX},
    {"\"quoted\" ?1 :name", -1}, {"Уровень", 0},
    {"nul\0inside"s, 42},        {std::string(2000, 'k'), 3},
};

// The same reads and writes, once in memory and once on disk.
class SettingsStoreBasics : public StoreTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The base SetUp has to come first, since it creates the directory that dir() returns. With the
  // parameter false the store stays unopened and works in memory.
  void SetUp() override {
    StoreTest::SetUp();
    if (GetParam()) {
      ASSERT_TRUE(store_.open(dir()));
    }
  }
  // Destroyed only after TearDown, so in the on-disk runs the store is still open while its
  // directory is removed.
  SettingsStore store_;
};

TEST_P(SettingsStoreBasics, MissingKeysReadTheirDefault) {
  EXPECT_EQ(store_.get_int("TotalCoin"), 0);
  EXPECT_EQ(store_.get_int("IfFistTime", 5), 5);
  EXPECT_FALSE(store_.has_key("TotalCoin"));

  // A stored zero is a value, not a missing key.
  store_.set_int("IfFistTime", 0);
  EXPECT_TRUE(store_.has_key("IfFistTime"));
  EXPECT_EQ(store_.get_int("IfFistTime", 5), 0);

  store_.delete_key("IfFistTime");
  EXPECT_FALSE(store_.has_key("IfFistTime"));
  EXPECT_EQ(store_.get_int("IfFistTime", 5), 5);
  // Deleting a key that was never written must neither fail nor create it.
  store_.delete_key("NeverWritten");
  EXPECT_TRUE(store_.all().empty());
}

TEST_P(SettingsStoreBasics, WritesReplaceAndReadBack) {
  for (const auto& [key, value] : kAwkwardKeys) store_.set_int(key, value);
  store_.set_int("CurrentLevel", 8);
  std::map<std::string, int> expected = kAwkwardKeys;
  expected["CurrentLevel"] = 8;
  // Comparing the whole map also catches keys that were cut or merged: handled as a C string, the
  // one with the embedded NUL would come back as "nul".
  EXPECT_EQ(store_.all(), expected);
  // No expected value is 99, so a key that cannot be found does not pass by way of its default.
  for (const auto& [key, value] : expected) EXPECT_EQ(store_.get_int(key, 99), value) << key;
  EXPECT_TRUE(drain_log().errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Store, SettingsStoreBasics, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "OnDisk" : "InMemory"; });

using SettingsStorePersistence = StoreTest;

TEST_F(SettingsStorePersistence, ValuesSurviveCloseAndReopen) {
  // None of these three levels exists, so open has to create them all.
  fs::path nested = dir() / "not" / "yet" / "there";
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(nested));
    EXPECT_EQ(store.database_path(), nested / "settings.db");
    for (const auto& [key, value] : kAwkwardKeys) store.set_int(key, value);
    store.set_int("CurrentLevel", 9);
    store.set_int("Sound", 1);
    store.delete_key("Sound");
    store.delete_key("");
  }
  std::map<std::string, int> expected = kAwkwardKeys;
  expected["CurrentLevel"] = 9;
  expected.erase("");

  SettingsStore reopened;
  ASSERT_TRUE(reopened.open(nested));
  EXPECT_EQ(reopened.all(), expected);
  EXPECT_FALSE(reopened.has_key("Sound"));
  Logged logged = drain_log();
  EXPECT_TRUE(logged.warnings.empty());
  EXPECT_TRUE(logged.errors.empty());

  RawDatabase raw(nested / "settings.db");
  // WAL mode is recorded in the database file, so a fresh connection reports what the store chose.
  EXPECT_EQ(raw.text("PRAGMA journal_mode"), "wal");
  // Eight awkward keys less the deleted empty one leave 7 rows; a deleted key that lingered as a
  // row would show up here.
  EXPECT_EQ(raw.text("SELECT count(*) FROM settings"), std::to_string(expected.size()));
}

TEST_F(SettingsStorePersistence, OpeningReplacesWhatWasInMemory) {
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(dir()));
    store.set_int("TotalCoin", 300);
  }
  SettingsStore store;
  // Written before open, so it exists in memory only and must be gone once the file's contents are
  // loaded.
  store.set_int("Scratch", 1);
  ASSERT_TRUE(store.open(dir()));
  EXPECT_EQ(store.all(), (std::map<std::string, int>{{"TotalCoin", 300}}));

  // After close the store still answers, but writes no longer reach the disk.
  store.close();
  EXPECT_TRUE(store.database_path().empty());
  EXPECT_EQ(store.get_int("TotalCoin"), 300);
  store.set_int("TotalCoin", 1);
  SettingsStore again;
  ASSERT_TRUE(again.open(dir()));
  EXPECT_EQ(again.get_int("TotalCoin"), 300);
}

// Writes skip the fsync; a sync (called at the game's boundaries) puts everything into the
// database file itself, where a power cut cannot take it.
TEST_F(SettingsStorePersistence, SyncPutsEveryWriteIntoTheDatabaseFile) {
  SettingsStore store;
  ASSERT_TRUE(store.open(dir()));
  store.set_int("TotalCoin", 200);
  store.set_int("unlockLevel", 2);
  // Before the first sync the main file may lack even the table; the helper then returns an empty
  // map, which passes as well.
  EXPECT_FALSE(database_file_alone(db_file()).contains("TotalCoin")) << "a write was synced";

  // The store stays open throughout, so it is the sync, not a close, that moves the values into
  // the file.
  store.sync();
  EXPECT_EQ(database_file_alone(db_file()),
            (std::map<std::string, int>{{"TotalCoin", 200}, {"unlockLevel", 2}}));
  // A second round shows that sync also carries over a changed value, 200 to 300, and not just the
  // first batch.
  store.set_int("TotalCoin", 300);
  store.sync();
  EXPECT_EQ(database_file_alone(db_file()).at("TotalCoin"), 300);
  EXPECT_TRUE(drain_log().warnings.empty());
}

}  // namespace
}  // namespace gallows::store_test
