/*
 * Checks the done and failed marks that the complete and failed panels show for a day's three
 * missions. The parameterised test calls both endings on one level and compares all four mark
 * lists with its case. The two plain tests cover the closing statement of the last days and a mark
 * list that is too short. In each of them the level is built after the preferences are set,
 * because the mission slot comes from the sub level.
 */
#include <gtest/gtest.h>

#include "flow/flow_fixture.h"
#include "platform/data/action_binding.h"

namespace gallows::testing {
namespace {

using Marks = std::vector<bool>;

// Reads each object's own switch, so the marks can be compared even while the panel around them is
// hidden.
Marks marks(const List<Ref<GameObject>>& objects) {
  Marks m;
  for (const auto& o : objects) m.push_back(o->active_self());
  return m;
}

// One level ending as the tests expect it. Each list holds one flag per mission slot, in slot
// order.
struct MarkCase {
  int level;
  int sub_level;
  Marks done;      // complete panel
  Marks not_done;  // complete panel
  Marks failed_done;
  Marks failed_failed;
};

class MissionMarksTest : public FlowTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(MissionMarksTest, CompleteAndFailedPanelsMarkTheMissionsOfTheDay) {
  const MarkCase c = GetParam();
  engine.prefs().set_int("CurrentLevel", c.level);
  engine.prefs().set_int("CurrentSubLevel", c.sub_level);
  build_level();
  // The complete panel counts the current mission as done and the failed panel does not. For sub
  // level 8, slot 1, two marks are done after completing, but only the first after failing.
  gui->OnlevelComplete();
  EXPECT_EQ(marks(gui->DonePoints), c.done);
  EXPECT_EQ(marks(gui->FailedPoints), c.not_done);
  gui->OnlevelFailed();
  EXPECT_EQ(marks(gui->FailedDonePoints), c.failed_done);
  EXPECT_EQ(marks(gui->FailedFailedPoints), c.failed_failed);
  EXPECT_FALSE(active(gui->Mission9endStatment));
  for (const auto& line : gui->MissionCompleteText) EXPECT_TRUE(line->game_object().active_self());
}

INSTANTIATE_TEST_SUITE_P(
    Slots, MissionMarksTest,
    ::testing::Values(MarkCase{3,
                               7,
                               {true, false, false},
                               {false, true, true},
                               {false, false, false},
                               {true, true, true}},
                      MarkCase{3,
                               8,
                               {true, true, false},
                               {false, false, true},
                               {true, false, false},
                               {false, true, true}},
                      MarkCase{8,
                               24,
                               {true, true, true},
                               {false, false, false},
                               {true, true, false},
                               {false, false, true}},
                      // The intro's complete panel keeps its marks as they are.
                      MarkCase{0,
                               0,
                               {false, false, false},
                               {false, false, false},
                               {true, true, false},
                               {false, false, true}}));

// Written with TEST_F although the fixture takes a parameter, so GetParam must not be called here.
TEST_F(MissionMarksTest, FromDayNineTheClosingStatementReplacesTheMissionLines) {
  for (int level : {9, 10}) {
    engine.prefs().set_int("CurrentLevel", level);
    // Picks the middle mission of the day: 3 * 9 - 1 = 26 and 3 * 10 - 1 = 29, both slot 1.
    engine.prefs().set_int("CurrentSubLevel", 3 * level - 1);
    build_level();
    // One mark in each list is switched on beforehand, so finding them all off shows that the
    // ending cleared them.
    gui->DonePoints[0]->set_active(true);
    gui->FailedPoints[2]->set_active(true);
    gui->OnlevelComplete();
    EXPECT_EQ(marks(gui->DonePoints), Marks(3, false)) << level;
    EXPECT_EQ(marks(gui->FailedPoints), Marks(3, false)) << level;
    for (const auto& line : gui->MissionCompleteText)
      EXPECT_FALSE(line->game_object().active_self());
    EXPECT_TRUE(active(gui->Mission9endStatment)) << level;
  }
}

TEST_F(MissionMarksTest, AShortMarkListEndsTheLoopWithALoggedErrorAndTheRestStillRuns) {
  engine.prefs().set_int("CurrentLevel", 3);
  engine.prefs().set_int("CurrentSubLevel", 8);
  build_level();
  // Leaves two entries, so the marking loop fails when it reaches slot 2, which for sub level 8 is
  // a mission not yet done.
  gui->FailedPoints.remove_at(2);
  // As a finish trigger calls it: a failure is logged and ends only this call.
  EXPECT_FALSE(call_action(gui->game_object(), "Guimanager", "OnlevelComplete", {}));
  EXPECT_EQ(logged(LogLevel::kError, "outside a list"), 1);
  // The coins were paid before the marks; the complete panel still comes.
  EXPECT_EQ(engine.prefs().get_int("TotalCoin"), 200);
  // The complete panel comes after a delay, so time has to pass before it can be checked.
  run_seconds(1.6);
  EXPECT_EQ(shown_panels(), std::vector<int>{3});
}

}  // namespace
}  // namespace gallows::testing
