/*
 * Puts damaged, foreign, locked or unreachable files in front of the store and checks how it
 * starts. Each damage function leaves its own kind of bad settings.db in the test's directory. The
 * parameterized test then opens a store there and expects the bad file moved aside byte for byte,
 * a single warning, and an empty store that persists again. The fallback tests cover repeated
 * damage, an unusable directory, a lock held by another connection and a failed write. Messages
 * are counted since the last drain_log, so where it is called decides what a count covers.
 */
#include <cstdint>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/store/settings_store.h"
#include "store_test_support.h"

namespace gallows::store_test {
namespace {

using ::testing::HasSubstr;

// The same seed gives the same bytes on every run, so a failure can be repeated, and different
// seeds give files that can be told apart.
std::string garbage(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
  return bytes;
}

// A healthy store big enough to span many pages, closed so that everything is in the file.
void fill_store(const fs::path& db) {
  SettingsStore store;
  // A failed ASSERT here returns from this helper only; the damage function that called it runs
  // on, and the test itself has to check HasFatalFailure.
  ASSERT_TRUE(store.open(db.parent_path()));
  for (int i = 0; i < 500; ++i) store.set_int("progress-key-" + std::to_string(i), i);
}

// SQLite itself may empty a leftover journal while it finds the damage, so only the main
// file is compared afterwards; the journal must simply not disturb the fresh store.
void write_garbage_with_wal(const fs::path& db) {
  write_file(db, garbage(8192, 1));
  write_file(fs::path(db.string() + "-wal"), garbage(1000, 2));
}

void truncate_to_half(const fs::path& db) {
  fill_store(db);
  // The first page survives the cut, but its header still counts the pages that are gone.
  fs::resize_file(db, fs::file_size(db) / 2);
}

void truncate_inside_header(const fs::path& db) {
  fill_store(db);
  // SQLite's file header is 100 bytes long, so 60 bytes leave not even that whole.
  fs::resize_file(db, 60);
}

// Page 1 (the schema) stays intact, so the file opens and only the integrity check sees
// that every other page has lost its b-tree header.
void corrupt_pages(const fs::path& db) {
  fill_store(db);
  std::string bytes = read_file(db);
  // The page size is stored big-endian at offset 16: 0x10 0x00 gives (16 << 8) | 0 = 4096. The
  // casts keep a byte above 0x7f from being sign-extended where char is signed.
  size_t page_size = (static_cast<uint8_t>(bytes[16]) << 8) | static_cast<uint8_t>(bytes[17]);
  ASSERT_GT(bytes.size(), 3 * page_size);
  // Starting at page_size skips page 1. The first byte of a b-tree page is its type, and 0x7f is
  // none of the valid ones.
  for (size_t page = page_size; page < bytes.size(); page += page_size) bytes[page] = '\x7f';
  write_file(db, bytes);
}

// Every row still reads back; only the integrity check notices the page that the header
// counts and no table uses.
void page_never_used(const fs::path& db) {
  fill_store(db);
  std::string bytes = read_file(db);
  size_t page_size = (static_cast<uint8_t>(bytes[16]) << 8) | static_cast<uint8_t>(bytes[17]);
  // One more than the file really has: 24576 bytes in pages of 4096 are 6 pages, so this becomes
  // 7.
  uint32_t pages = bytes.size() / page_size + 1;
  // The page count is a big-endian 32-bit field at offset 28; the shifts run 24, 16, 8, 0, so 7 is
  // written as 00 00 00 07.
  for (int i = 0; i < 4; ++i) bytes[28 + i] = static_cast<char>(pages >> (24 - 8 * i));
  // The file has to grow along with the count, or it would look truncated instead of holding an
  // unused page.
  bytes.append(page_size, '\0');
  write_file(db, bytes);
}

void settings_with_other_columns(const fs::path& db) {
  RawDatabase raw(db);
  // A valid SQLite file with a table of the right name, so only a look at the columns can tell it
  // is not the store's.
  raw.exec("CREATE TABLE settings(name TEXT, level REAL); INSERT INTO settings VALUES('a', 1.5)");
}

void only_other_tables(const fs::path& db) {
  RawDatabase raw(db);
  raw.exec("CREATE TABLE players(id INTEGER PRIMARY KEY)");
}

void value_that_is_not_an_integer(const fs::path& db) {
  RawDatabase raw(db);
  // The table is deliberately not STRICT: a plain INTEGER column keeps 'three' as text, while a
  // STRICT one would refuse the insert.
  raw.exec(
      "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
      "INSERT INTO settings VALUES('CurrentLevel', 'three')");
}

// The name becomes part of the test's name, so it may hold only letters and digits. The function
// gets a path where no file exists yet.
struct DamageCase {
  const char* name;
  void (*damage)(const fs::path& db);
};

// clang-format off
const DamageCase kDamageCases[] = {
    {"GarbageBytes", write_garbage_with_wal},
    {"TruncatedToHalf", truncate_to_half},
    {"TruncatedInsideHeader", truncate_inside_header},
    {"CorruptPages", corrupt_pages},
    {"PageNeverUsed", page_never_used},
    {"WrongColumns", settings_with_other_columns},
    {"ForeignTablesOnly", only_other_tables},
    {"NonIntegerValue", value_that_is_not_an_integer},
};
// clang-format on

void PrintTo(const DamageCase& damage, std::ostream* out) {
  *out << damage.name;
}

class SettingsStoreRecovery : public StoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(SettingsStoreRecovery, DamagedStoreIsMovedAsideAndAFreshOneStarts) {
  GetParam().damage(db_file());
  // Without this the test would go on to judge a file that was never prepared.
  if (HasFatalFailure()) return;
  std::string original = read_file(db_file());
  // Several damage functions run a real store first; whatever that logged must not count towards
  // the single warning expected below.
  drain_log();

  SettingsStore store;
  EXPECT_TRUE(store.open(dir()));
  EXPECT_EQ(store.database_path(), db_file());
  EXPECT_TRUE(store.all().empty());

  auto broken = broken_files();
  ASSERT_EQ(broken.size(), 1u);
  // The whole name has to match, so a suffix added to avoid a name clash would fail here; the
  // directory is new, so there is nothing to clash with.
  EXPECT_TRUE(std::regex_match(broken[0].filename().string(),
                               std::regex(R"(settings\.db\.broken-\d{8}-\d{6})")))
      << broken[0];
  EXPECT_TRUE(read_file(broken[0]) == original) << "the broken file was altered";

  Logged logged = drain_log();
  // The message is built only when the check fails, and then errors[0] exists.
  EXPECT_TRUE(logged.errors.empty()) << logged.errors[0];
  ASSERT_EQ(logged.warnings.size(), 1u);
  EXPECT_THAT(logged.warnings[0], HasSubstr(db_file().string()));
  EXPECT_THAT(logged.warnings[0], HasSubstr(broken[0].filename().string()));

  // The fresh store must be a real file: the value has to survive a reopen, alone, and that second
  // open must not move anything aside again.
  store.set_int("CurrentLevel", 2);
  store.close();
  SettingsStore reopened;
  ASSERT_TRUE(reopened.open(dir()));
  EXPECT_EQ(reopened.all(), (std::map<std::string, int>{{"CurrentLevel", 2}}));
  EXPECT_TRUE(drain_log().warnings.empty());
  EXPECT_EQ(broken_files().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Store, SettingsStoreRecovery, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

using SettingsStoreFallback = StoreTest;

// The time in a broken file's name goes down to seconds only, so two quick rounds can ask for the
// same name. Comparing contents in a set leaves names and directory order out of it.
TEST_F(SettingsStoreFallback, StoreBrokenTwiceInOneSecondKeepsBothBrokenFiles) {
  const std::string first = garbage(4096, 3);
  const std::string second = garbage(4096, 4);
  for (const std::string& bytes : {first, second}) {
    write_file(db_file(), bytes);
    SettingsStore store;
    ASSERT_TRUE(store.open(dir()));
  }
  std::set<std::string> kept;
  for (const fs::path& file : broken_files()) kept.insert(read_file(file));
  EXPECT_EQ(kept.size(), 2u);
  EXPECT_TRUE(kept.contains(first) && kept.contains(second)) << "a broken file was overwritten";
}

TEST_F(SettingsStoreFallback, UnusableDirectoryCarriesOnInMemory) {
  // A regular file in the middle of the path stops the directory from being created even for root,
  // which a permission bit would not.
  write_file(dir() / "occupied", "a file, not a directory");
  fs::path target = dir() / "occupied" / "data";

  SettingsStore store;
  EXPECT_FALSE(store.open(target));
  EXPECT_TRUE(store.database_path().empty());
  Logged logged = drain_log();
  ASSERT_EQ(logged.errors.size(), 1u);
  EXPECT_THAT(logged.errors[0], HasSubstr(target.string()));

  store.set_int("TotalCoin", 10);
  EXPECT_EQ(store.get_int("TotalCoin"), 10);
  store.delete_key("TotalCoin");
  EXPECT_FALSE(store.has_key("TotalCoin"));
  EXPECT_TRUE(drain_log().errors.empty());
}

// A second copy of the game holding the database is no damage: the player's progress must
// stay where it is for the next start.
TEST_F(SettingsStoreFallback, LockedStoreIsLeftInPlace) {
  // The insert commits by itself before BEGIN EXCLUSIVE, so the later ROLLBACK only releases the
  // lock and 77 stays.
  RawDatabase holder(db_file());
  holder.exec(
      "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) STRICT, "
      "WITHOUT ROWID; INSERT INTO settings VALUES('TotalCoin', 77); BEGIN EXCLUSIVE");

  SettingsStore store;
  EXPECT_FALSE(store.open(dir()));
  EXPECT_EQ(drain_log().errors.size(), 1u);
  EXPECT_TRUE(broken_files().empty());
  // This write may live in memory only; reading 77 afterwards shows that it never reached the
  // file.
  store.set_int("TotalCoin", 1);

  holder.exec("ROLLBACK");
  SettingsStore later;
  ASSERT_TRUE(later.open(dir()));
  EXPECT_EQ(later.get_int("TotalCoin"), 77);
}

TEST_F(SettingsStoreFallback, FailedWriteIsLoggedAndKeptForThisRun) {
  SettingsStore store;
  ASSERT_TRUE(store.open(dir()));
  store.set_int("TotalCoin", 5);
  {
    // The second connection holds the write lock, so the store's next write fails while its own
    // value in memory still moves to 50.
    RawDatabase writer(db_file());
    writer.exec("BEGIN EXCLUSIVE");
    drain_log();
    store.set_int("TotalCoin", 50);
    EXPECT_EQ(store.get_int("TotalCoin"), 50);
    Logged logged = drain_log();
    ASSERT_EQ(logged.errors.size(), 1u);
    EXPECT_THAT(logged.errors[0], HasSubstr("TotalCoin"));
    writer.exec("ROLLBACK");
  }
  // One failed write must not end persistence: once the lock is gone the same store writes to disk
  // again.
  store.set_int("TotalCoin", 60);
  EXPECT_TRUE(drain_log().errors.empty());
  SettingsStore reopened;
  ASSERT_TRUE(reopened.open(dir()));
  EXPECT_EQ(reopened.get_int("TotalCoin"), 60);
}

}  // namespace
}  // namespace gallows::store_test
