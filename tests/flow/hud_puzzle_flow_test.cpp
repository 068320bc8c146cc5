/*
 * Walks the HUD through a door puzzle by calling its button handlers directly: door, fade screen,
 * puzzle, then success, failure or leaving. The HUD handlers and the level manager share
 * start_puzzle and PuzzelFailed. A handler changes flags and panels at once, while the level
 * manager switches the puzzle root on in its next frame, so tests run frames(1) before expecting
 * the root to be active.
 */
#include <gtest/gtest.h>

#include <vector>

#include "flow/hud_fixture.h"

namespace gallows::testing {
namespace {

class HudPuzzleFlowTest : public HudTest {
 protected:
  void SetUp() override {
    build_hud_level(1, 3);
    Level_Manger& levels = add_level_manager();
    // The door of puzzle 1: its root under the level manager, switched off.
    door_puzzle = engine.create_object("SkullRings", &levels.game_object().transform());
    door_puzzle->set_active(false);
    levels.Puzzle.push_back(door_puzzle);
    // "PTA" counts from one, so 1 picks Puzzle[0], the root pushed just above.
    engine.prefs().set_int("PTA", 1);
    frames(1);
  }
  Animation& fade() { return *gui->Fadescreen->get_component<Animation>(); }

  GameObject* door_puzzle = nullptr;
};

TEST_F(HudPuzzleFlowTest, FromTheDoorThroughTheFadeScreenIntoThePuzzle) {
  gui->play_puzzleButton->set_active(true);  // the player stands at the door
  gui->Play_Puzzele();
  EXPECT_FALSE(gui->play_puzzleButton->active_self());
  EXPECT_TRUE(gui->PlayPuzzel);

  gui->Door_Unlock(false);  // the door's answer
  EXPECT_TRUE(gui->Fadescreen->active_self());
  EXPECT_TRUE(fade().IsPlaying("Fadein"));
  EXPECT_TRUE(gui->Fadeintext->active_self());
  EXPECT_TRUE(gui->PlayPuzzleButton->active_self());

  // A failure left from an earlier try is planted here to show that Puzzel_Start clears it.
  level_manager->PuzzelFailed = true;
  gui->Puzzel_Start();
  EXPECT_TRUE(level_manager->start_puzzle);
  EXPECT_FALSE(level_manager->PuzzelFailed);
  EXPECT_FALSE(gui->Fadescreen->active_self());
  EXPECT_FALSE(gui->Fadeintext->active_self());
  EXPECT_FALSE(gui->PlayPuzzleButton->active_self());
  // Still off at this point: Puzzel_Start only raises start_puzzle, and the frame below lets the
  // level manager act on it.
  EXPECT_FALSE(door_puzzle->active_self());
  frames(1);
  EXPECT_TRUE(door_puzzle->active_self());
  EXPECT_EQ(gui->CanvasAlphaAdjust->alpha(), 0);
}

TEST_F(HudPuzzleFlowTest, AMajorHintStillUpIsPutAwayWhenThePuzzleStarts) {
  gui->GiveMajorhints("The monitors open the back door.");
  gui->Door_Unlock(false);
  EXPECT_TRUE(gui->MajorHint->active_self());  // read beside the fade screen
  gui->Puzzel_Start();
  frames(1);
  EXPECT_TRUE(door_puzzle->active_self());
  EXPECT_FALSE(gui->MajorHint->active_self());
}

TEST_F(HudPuzzleFlowTest, TheDoorLeftFadesOutToAccessGranted) {
  gui->Door_Unlock(false);
  // The same handler serves both directions: false brings the fade screen in, true plays it out
  // and shows panel 11. The screen object has to stay active, or its fadeout could not play.
  gui->Door_Unlock(true);
  EXPECT_TRUE(gui->Fadescreen->active_self());
  EXPECT_FALSE(gui->Fadeintext->active_self());
  EXPECT_FALSE(gui->PlayPuzzleButton->active_self());
  EXPECT_TRUE(fade().IsPlaying("fadeout"));
  EXPECT_EQ(shown_panels(), std::vector<int>{11});
}

TEST_F(HudPuzzleFlowTest, TheFailedPanelTriesTheSamePuzzleAgainOrLeavesTheDoor) {
  gui->Puzzel_Start();
  frames(1);
  // Closing takes effect within the call, unlike opening, so no frame is needed before the root is
  // checked.
  level_manager->OnPuzzleFailed();
  ASSERT_EQ(shown_panels(), std::vector<int>{13});
  ASSERT_FALSE(door_puzzle->active_self());

  gui->TryAgainPuzzle();
  EXPECT_EQ(shown_panels(), std::vector<int>{12});
  frames(1);
  EXPECT_TRUE(door_puzzle->active_self());

  level_manager->OnPuzzleFailed();
  gui->QuitPuzzle();
  EXPECT_EQ(shown_panels(), std::vector<int>{12});
  EXPECT_FALSE(level_manager->start_puzzle);
  EXPECT_TRUE(level_manager->PuzzelFailed);
  frames(1);
  EXPECT_FALSE(door_puzzle->active_self());
  EXPECT_EQ(gui->CanvasAlphaAdjust->alpha(), 1);
}

TEST_F(HudPuzzleFlowTest, WithoutALevelManagerTheButtonsOnlyTidyTheScreen) {
  level_manager->game_object().set_active(false);
  engine.destroy(&level_manager->game_object());
  frames(1);
  gui->Fadescreen->set_active(true);
  gui->Puzzel_Start();
  gui->TryAgainPuzzle();
  gui->QuitPuzzle();
  EXPECT_FALSE(gui->Fadescreen->active_self());
  // One warning for each of the three handlers called, none of which stops at the missing manager
  // before the screen is tidied.
  EXPECT_EQ(logged(LogLevel::kWarning, "there is no Level_Manger in this scene"), 3);
}

}  // namespace
}  // namespace gallows::testing
