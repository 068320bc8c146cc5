// Faults around a healthy store: a full disk, a read-only data folder, a directory where the
// WAL belongs, a file cut to nothing. None of them may cost the player his progress.
//
// A full disk is the kernel's own: the child lowers RLIMIT_FSIZE, so files cannot grow,
// as on a disk with no free blocks. A read-only folder is a real chmod; as root (CI) the
// child first gives up root for "nobody", since root writes through any mode.

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/store/settings_store.h"
#include "store_test_support.h"

namespace gallows::store_test {
namespace {

using ::testing::HasSubstr;

const std::map<std::string, int> kProgress = {
    {"CurrentLevel", 3}, {"CurrentSubLevel", 8}, {"TotalCoin", 1250}, {"unlockLevel", 3}};

// Runs `body` in a child process and returns what it reported: empty when every check in
// it held, otherwise the first that did not.
std::string in_child(const std::function<std::string()>& body) {
  int report[2];
  if (pipe(report) != 0) return "pipe failed";
  pid_t child = fork();
  if (child == -1) return "fork failed";
  if (child == 0) {
    close(report[0]);
    std::string verdict = body();
    if (!verdict.empty() && write(report[1], verdict.data(), verdict.size()) < 0) _exit(2);
    _exit(0);
  }
  close(report[1]);
  std::string verdict;
  char buffer[512];
  for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;) verdict.append(buffer, n);
  close(report[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) verdict += " (the child did not finish)";
  return verdict;
}

// Files may not grow past `bytes` any more, as on a full disk.
void fill_disk_at(rlim_t bytes) {
  signal(SIGXFSZ, SIG_IGN);  // the write fails instead of killing the process
  rlimit limit{bytes, bytes};
  setrlimit(RLIMIT_FSIZE, &limit);
}

// chmod binds this process from now on, even when it runs as root.
bool give_up_root() {
  if (geteuid() != 0) return true;
  return setresgid(65534, 65534, 65534) == 0 && setresuid(65534, 65534, 65534) == 0;
}

// What a store opened on a kept file must show: the progress, one warning naming the file
// and no error, and writes that say they were not kept.
std::string check_kept_read_only(SettingsStore& store, const fs::path& dir) {
  if (!store.open(dir)) return "open reported no usable database";
  if (store.all() != kProgress) return "the progress does not read back";
  if (store.writable()) return "a store it cannot write claims to be writable";
  Logged logged = drain_log();
  if (!logged.errors.empty()) return "error logged: " + logged.errors[0];
  if (logged.warnings.size() != 1) return std::to_string(logged.warnings.size()) + " warnings";
  if (logged.warnings[0].find((dir / "settings.db").string()) == std::string::npos)
    return "the warning does not name the file: " + logged.warnings[0];
  if (store.set_int("TotalCoin", 5)) return "a write that reached no file was claimed";
  if (store.get_int("TotalCoin") != 5) return "the change does not last for this run";
  return "";
}

class SettingsStoreFaults : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    SettingsStore store;
    ASSERT_TRUE(store.open(dir()));
    for (const auto& [key, value] : kProgress) store.set_int(key, value);
  }

  void expect_progress_intact() {
    EXPECT_TRUE(broken_files().empty()) << "a healthy store was moved aside";
    SettingsStore store;
    ASSERT_TRUE(store.open(dir()));
    EXPECT_EQ(store.all(), kProgress);
  }
};

TEST_F(SettingsStoreFaults, FullDiskAtStartKeepsTheStoreAndReadsIt) {
  EXPECT_EQ(in_child([&] {
              fill_disk_at(0);
              SettingsStore store;
              return check_kept_read_only(store, dir());
            }),
            "");
  expect_progress_intact();
}

TEST_F(SettingsStoreFaults, DiskFillingUpKeepsEveryCommittedWriteAndLogsEachLostOne) {
  EXPECT_EQ(in_child([&] {
              SettingsStore store;
              if (!store.open(dir())) return std::string("cannot open");
              store.set_int("LevelLoot", 40);
              fill_disk_at(fs::file_size(fs::path(db_file().string() + "-wal")));
              drain_log();
              for (int coins = 1; coins <= 3; ++coins) {
                if (store.set_int("TotalCoin", coins)) return std::string("a lost write claimed");
              }
              if (store.get_int("TotalCoin") != 3) return std::string("not kept for this run");
              Logged logged = drain_log();
              if (logged.errors.size() != 3) {
                return std::to_string(logged.errors.size()) + " errors for 3 lost writes";
              }
              if (logged.errors[2].find("TotalCoin") == std::string::npos)
                return "the error does not name the key: " + logged.errors[2];
              store.close();
              return std::string();
            }),
            "");
  EXPECT_TRUE(broken_files().empty());
  SettingsStore store;
  ASSERT_TRUE(store.open(dir()));
  std::map<std::string, int> committed = kProgress;
  committed["LevelLoot"] = 40;
  EXPECT_EQ(store.all(), committed);
}

struct ReadOnlyCase {
  const char* name;
  // Leaves the store as a killed game leaves it (its last writes only in the WAL) instead
  // of closed cleanly.
  bool killed_writer;
};

void PrintTo(const ReadOnlyCase& c, std::ostream* out) {
  *out << c.name;
}

class SettingsStoreReadOnlyFolder : public SettingsStoreFaults,
                                    public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(SettingsStoreReadOnlyFolder, KeepsTheStoreAndPlaysOnWithWhatItHolds) {
  if (GetParam().killed_writer) {
    pid_t writer = fork();
    ASSERT_NE(writer, -1);
    if (writer == 0) {
      SettingsStore store;
      if (!store.open(dir())) _exit(2);
      store.set_int("TotalCoin", 1);
      store.set_int("TotalCoin", kProgress.at("TotalCoin"));
      raise(SIGKILL);
    }
    expect_killed(writer);
    ASSERT_TRUE(fs::exists(fs::path(db_file().string() + "-wal")));
  }
  for (const auto& entry : fs::directory_iterator(dir())) chmod(entry.path().c_str(), 0444);
  chmod(dir().c_str(), 0555);

  EXPECT_EQ(in_child([&] {
              if (!give_up_root()) return std::string("cannot give up root");
              SettingsStore store;
              return check_kept_read_only(store, dir());
            }),
            "");

  chmod(dir().c_str(), 0755);
  for (const auto& entry : fs::directory_iterator(dir())) chmod(entry.path().c_str(), 0644);
  expect_progress_intact();
}

INSTANTIATE_TEST_SUITE_P(Store, SettingsStoreReadOnlyFolder,
                         ::testing::Values(ReadOnlyCase{"ClosedCleanly", false},
                                           ReadOnlyCase{"AfterAKill", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreFaults, DirectoryWhereTheWalBelongsKeepsTheStore) {
  fs::path wal = db_file().string() + "-wal";
  fs::create_directory(wal);
  drain_log();
  SettingsStore store;
  EXPECT_EQ(check_kept_read_only(store, dir()), "");
  store.close();
  EXPECT_TRUE(fs::is_directory(wal));
  fs::remove(wal);
  expect_progress_intact();
}

using SettingsStoreEmptyFile = StoreTest;

TEST_F(SettingsStoreEmptyFile, StoreCutToNothingIsTakenAsEmptyWithALogLine) {
  write_file(db_file(), "");
  SettingsStore store;
  ASSERT_TRUE(store.open(dir()));
  EXPECT_TRUE(store.all().empty());
  Logged logged = drain_log();
  EXPECT_TRUE(logged.errors.empty());
  EXPECT_TRUE(logged.warnings.empty());
  ASSERT_EQ(logged.infos.size(), 1u);
  EXPECT_THAT(logged.infos[0], HasSubstr("0 bytes"));
  EXPECT_TRUE(broken_files().empty());
  EXPECT_TRUE(store.set_int("TotalCoin", 7));
  store.close();

  SettingsStore reopened;
  ASSERT_TRUE(reopened.open(dir()));
  EXPECT_EQ(reopened.get_int("TotalCoin"), 7);
}

}  // namespace
}  // namespace gallows::store_test
