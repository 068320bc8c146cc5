#include <gtest/gtest.h>

#include "flow/guimanager.h"
#include "level/gameplay_fixture.h"

namespace gallows::testing {
namespace {

// The prisoner records in the shipped "GamePlay1": a player who closes them without
// deleting anything walks back up and finds them open again.
class RecordsReopenTest : public GameplayContentTest {
 protected:
  bool records_open() { return gui().Prisonerdatapanel->active_self(); }
  void close_records() {
    click("Canvas/PrisonerDataPanel/CloseButton");
    frames(1);
    ASSERT_FALSE(records_open());
  }
};

TEST_F(RecordsReopenTest, TheDataRoomTerminalOpensTheRecordsAgainOnceItsLockIsSolved) {
  open_gameplay(8, 24);
  run_seconds(0.6);
  // The data room's camera watches the terminal: its switch goes first.
  stand_in("Level/Day8/Mission24/RecordsSwitch");
  run_seconds(26);
  ASSERT_FALSE(find("Level/Day8/Mission24/RecordsCamera").active_self());
  const std::string terminal = "Level/Day8/Mission24/2";
  stand_in(terminal);
  run_seconds(1);
  click(gui().play_puzzleButton->path());
  frames(1);
  click(gui().PlayPuzzleButton->path());
  frames(1);
  level_manager().OnPuzzuleComplete();
  run_seconds(12);
  ASSERT_TRUE(records_open());
  close_records();
  stand_at({60, 0, 10});
  stand_in(terminal);
  EXPECT_TRUE(records_open()) << "no second puzzle: the lock is solved already";
  EXPECT_FALSE(gui().play_puzzleButton->active_self());
  close_records();
  stand_at({60, 0, 10});
  stand_in(terminal);
  EXPECT_TRUE(records_open());
}

TEST_F(RecordsReopenTest, TheGuardHutDeskOpensTheRecordsAtEveryVisit) {
  open_gameplay(1, 2);
  run_seconds(0.6);
  const std::string desk = "Level/Day1/Mission2/HutRecords";
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    stand_in(desk);
    ASSERT_TRUE(records_open());
    close_records();
    stand_at({30, 0, 20});
  }
}

}  // namespace
}  // namespace gallows::testing
