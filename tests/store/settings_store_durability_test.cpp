#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/store/settings_store.h"
#include "store_test_support.h"

namespace gallows::store_test {
namespace {

using SettingsStoreDurability = StoreTest;

void expect_clean_reopen(SettingsStore& store, const fs::path& dir) {
  ASSERT_TRUE(store.open(dir));
  Logged logged = drain_log();
  EXPECT_TRUE(logged.warnings.empty());
  EXPECT_TRUE(logged.errors.empty());
}

TEST_F(SettingsStoreDurability, WriteSurvivesKillRightAfterSetIntReturns) {
  pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    SettingsStore store;
    if (!store.open(dir())) _exit(2);
    store.set_int("TotalCoin", 1234);
    store.set_int("CurrentLevel", 4);
    store.set_int("CurrentLevel", 5);
    raise(SIGKILL);
    _exit(3);
  }
  expect_killed(child);

  SettingsStore store;
  expect_clean_reopen(store, dir());
  EXPECT_EQ(store.get_int("TotalCoin"), 1234);
  EXPECT_EQ(store.get_int("CurrentLevel"), 5);
  EXPECT_TRUE(broken_files().empty());
}

// The keys a game writes as it goes, each only ever raised.
constexpr const char* kProgressKeys[] = {"TotalCoin", "LevelLoot", "CurrentSubLevel",
                                         "unlockLevel"};
constexpr int kKeyCount = static_cast<int>(std::size(kProgressKeys));

struct Report {
  int key;
  int value;
};

// One life of the game: opens the store, goes on from what it holds, and reports every
// write once set_int has returned, now and then reaching a boundary that syncs.
[[noreturn]] void play_until_killed(const fs::path& dir, int report_fd, unsigned seed) {
  SettingsStore store;
  if (!store.open(dir)) _exit(2);
  std::mt19937 random(seed);
  for (uint64_t n = 0;; ++n) {
    const int key = static_cast<int>(random() % kKeyCount);
    const int value = store.get_int(kProgressKeys[key]) + 1 + static_cast<int>(random() % 3);
    if (!store.set_int(kProgressKeys[key], value)) _exit(3);
    const Report report{key, value};
    if (write(report_fd, &report, sizeof report) != sizeof report) _exit(4);
    if (random() % 50 == 0) store.sync();
  }
}

// Rounds of the kill loop; GALLOWS_KILL_ROUNDS asks for a longer run by hand.
int kill_rounds() {
  const char* asked = std::getenv("GALLOWS_KILL_ROUNDS");
  return asked ? std::max(1, std::atoi(asked)) : 25;
}

// The game is killed at random moments while it writes (during its open, a write or a
// sync); after each restart the store holds every write that was reported done, nothing
// less, and nothing that was never written.
TEST_F(SettingsStoreDurability, KillAtAnyMomentKeepsEveryCompletedWrite) {
  std::mt19937 random(0x5eed);
  std::array<int, kKeyCount> reported{};
  const int rounds = kill_rounds();
  for (int round = 0; round < rounds; ++round) {
    int pipe_fds[2];
    ASSERT_EQ(pipe(pipe_fds), 0);
    // Reports are read after the kill; the pipe must hold them all meanwhile.
    fcntl(pipe_fds[1], F_SETPIPE_SZ, 1 << 20);
    const unsigned seed = random();
    const auto lifetime = std::chrono::microseconds(random() % 20000);
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      close(pipe_fds[0]);
      play_until_killed(dir(), pipe_fds[1], seed);
    }
    close(pipe_fds[1]);
    std::this_thread::sleep_for(lifetime);
    kill(child, SIGKILL);
    expect_killed(child);
    Report report{};
    while (read(pipe_fds[0], &report, sizeof report) == sizeof report) {
      ASSERT_GE(report.key, 0);
      ASSERT_LT(report.key, kKeyCount);
      reported[report.key] = report.value;
    }
    close(pipe_fds[0]);

    SettingsStore store;
    expect_clean_reopen(store, dir());
    for (int key = 0; key < kKeyCount; ++key) {
      // A write may land after its report was lost to the kill, so the store may be one
      // step ahead of the reports, never behind.
      const int stored = store.get_int(kProgressKeys[key]);
      EXPECT_GE(stored, reported[key]) << kProgressKeys[key] << " in round " << round;
      EXPECT_LE(stored, reported[key] + 3) << kProgressKeys[key] << " in round " << round;
      reported[key] = stored;
    }
    EXPECT_TRUE(broken_files().empty()) << "round " << round;
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace gallows::store_test
