#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "platform/store/settings_store.h"
#include "store_test_support.h"

namespace gallows::store_test {
namespace {

using SettingsStoreDurability = StoreTest;

// Waits for a child that is meant to die by SIGKILL.
void expect_killed(pid_t child) {
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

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

// The child reports each value once set_int has returned; whenever the kill lands, the store
// holds at least the last reported value and is not damaged.
TEST_F(SettingsStoreDurability, KillAtAnyMomentKeepsEveryCompletedWrite) {
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    close(report[0]);
    SettingsStore store;
    if (!store.open(dir())) _exit(2);
    for (int value = 1;; ++value) {
      store.set_int("LevelLoot", value);
      if (write(report[1], &value, sizeof value) != sizeof value) _exit(3);
    }
  }
  close(report[1]);
  int last = 0;
  int value = 0;
  while (last < 40 && read(report[0], &value, sizeof value) == sizeof value) last = value;
  kill(child, SIGKILL);
  expect_killed(child);
  close(report[0]);
  ASSERT_GE(last, 40);

  SettingsStore store;
  expect_clean_reopen(store, dir());
  // The child runs on past the reports read here, so more may be stored, never less.
  EXPECT_GE(store.get_int("LevelLoot"), last);
  EXPECT_TRUE(broken_files().empty());
}

}  // namespace
}  // namespace gallows::store_test
