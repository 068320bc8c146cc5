#include <gtest/gtest.h>

#include "level/gameplay_fixture.h"

namespace gallows::testing {

namespace {

// The keys of the shipped "GamePlay1" that a mission's way on waits for: what a key opens
// stays off until the player walks over the key, and comes on as he takes it.
class MissionKeysTest : public GameplayContentTest {};

TEST_F(MissionKeysTest, WhatAKeyOpensComesOnOnlyWithTheKey) {
  struct Key {
    const char* name;
    int level, sub_level;
    const char* key;    // the key's pick-up
    const char* opens;  // what it switches on
  };
  const Key keys[] = {
      {"day 8 door 7's key card", 8, 22, "Level/Day8/Mission22/KeyCard", "Level/Day8/Mission22/7"},
      {"day 10 yard gate's key", 10, 28, "Level/Day10/Mission28/GateKey",
       "Level/Day10/Mission28/YardGate"},
  };
  for (const Key& k : keys) {
    SCOPED_TRACE(k.name);
    open_gameplay(k.level, k.sub_level);
    run_seconds(0.6);
    EXPECT_FALSE(find(k.opens).active_self());
    stand_in(k.key);
    run_seconds(0.1);
    EXPECT_TRUE(find(k.opens).active_self());
  }
}

}  // namespace
}  // namespace gallows::testing
