#include <gtest/gtest.h>

#include <optional>

#include "flow/guimanager.h"
#include "level/gameplay_fixture.h"

namespace gallows::testing {
namespace {

// A player who walks straight up to a locked door of the shipped "GamePlay1", past the
// stand marker, is offered its puzzle there (with the door's key, where it has one, taken
// on the way).
class DoorReachTest : public GameplayContentTest {};

TEST_F(DoorReachTest, WalkingRightUpToALockedDoorOffersItsPuzzle) {
  struct Door {
    const char* name;
    int level, sub_level, number;
    Vec3 at;                                 // the door; its trigger lies on the -Z side
    std::optional<Vec3> key = std::nullopt;  // where its key lies, if its lock wants one
  };
  const Door doors[] = {
      {"day 1 door 1", 1, 3, 1, {60, 0, 25}},
      {"day 5 prison 2", 5, 15, 5, {60, 0, 32}},
      {"day 7 prison 3", 7, 21, 6, {60, 0, 34}},
      {"day 8 door 7", 8, 22, 7, {0, 0, 32}, Vec3(-3.6f, 0, 26)},
  };
  for (const Door& door : doors) {
    SCOPED_TRACE(door.name);
    open_gameplay(door.level, door.sub_level);
    run_seconds(0.6);
    if (door.key) {
      // Without its key the lock offers nothing.
      stand_at(door.at - Vec3(0, 0, 0.45f));
      EXPECT_FALSE(gui().play_puzzleButton->active_self());
      stand_at(*door.key);
      run_seconds(0.1);
    }
    stand_at(door.at - Vec3(0, 0, 0.45f));
    EXPECT_EQ(pref("PTA"), door.number);
    EXPECT_TRUE(gui().play_puzzleButton->active_self());
  }
}

}  // namespace
}  // namespace gallows::testing
