/*
 * Tests the level manager frame by frame: choosing the day, running the clock, noticing death, and
 * opening, failing, skipping and completing puzzles. Its frame update polls shared state, namely
 * the remaining time, the player's health, start_puzzle and the advert reward flag, so a test
 * changes one of these and then runs a frame. Failure and death latch, which keeps a lasting
 * condition from being reported again. Puzzle numbers passed to open_puzzle() count from one,
 * while puzzle() and ring() take indices from zero.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/ads_manager.h"
#include "level/level_fixture.h"

namespace gallows::testing {
namespace {

// Returns the indices of all active days, so a comparison with a one-element list fails both when
// no day is on and when several are.
std::vector<int> active_days(const std::vector<GameObject*>& days) {
  std::vector<int> on;
  for (size_t i = 0; i < days.size(); ++i)
    if (days[i]->active_self()) on.push_back(static_cast<int>(i));
  return on;
}

TEST_F(LevelTest, TheDayOfTheCurrentLevelIsTheOnlyOneOn) {
  for (const int level : {0, 1, 6, 10}) {
    open_level(level, 3 * level);
    EXPECT_EQ(active_days(days), std::vector<int>{level}) << level;
  }
}

TEST_F(LevelTest, TheClockStartsAtTheSubLevelsEntryAndRunsOnGameTime) {
  open_level(2, 5);
  EXPECT_FLOAT_EQ(manager->Total_level_time, 105);
  // One frame has already passed inside open_level(). The display drops the fraction, so a little
  // under 105 seconds reads 1:44. Two seconds at half speed then take one game second, giving
  // 1:43.
  EXPECT_NEAR(manager->current_level_time, 105 - kFrame, 1e-4);
  EXPECT_EQ(gui->LevelTime->text, "1:44");
  engine.set_time_scale(0.5f);
  run_seconds(2);
  EXPECT_NEAR(manager->current_level_time, 104 - kFrame, 1e-3);
  EXPECT_EQ(gui->LevelTime->text, "1:43");
}

TEST_F(LevelTest, ATimeOutFailsOnceAndLeavesAnOpenPuzzleAsItIs) {
  open_level(1, 2);
  open_puzzle(2);
  ASSERT_TRUE(puzzle(1).active_self());
  ASSERT_EQ(main_camera->culling_mask, kPuzzleMask);

  // Less than one frame's worth of time, so the next frame carries the clock past zero.
  manager->current_level_time = 0.001f;
  engine.frame(kFrame);
  EXPECT_TRUE(manager->Levelfailed);
  EXPECT_FALSE(manager->start_puzzle);
  EXPECT_EQ(shown_panels(), std::vector<int>{14});  // failed, then busted at once
  // Panel 4 was shown and then replaced by 14 within the same frame, so only the log can prove
  // that it came up.
  EXPECT_EQ(panel_logs(4), 1);
  EXPECT_EQ(inventory_alpha(), 1);
  EXPECT_EQ(hud_alpha(), 1);
  // The root is no longer forced on, and nothing closed it.
  EXPECT_TRUE(puzzle(1).active_self());
  // Closed by hand to show that the manager has let go: with start_puzzle still set, the next
  // frame would switch the root on again.
  puzzle(1).set_active(false);
  engine.frame(kFrame);
  EXPECT_FALSE(puzzle(1).active_self());
  EXPECT_LT(manager->current_level_time, 0);  // the clock runs on

  // Time given back (the bribe) and run out again fails nothing more.
  manager->current_level_time = 0.001f;
  engine.frame(kFrame);
  // Levelfailed is still set from the first time-out, so crossing zero again adds no second busted
  // panel.
  EXPECT_EQ(panel_logs(14), 1);
}

// After a bribe gives time back, a second time-out fails nothing and the clock runs on
// below zero; the HUD shows it stopped at 0:00, never "0:-01".
TEST_F(LevelTest, TheClockNeverShowsANegativeTime) {
  open_level(1, 2);
  // Setting the latch by hand puts the level in its state after an earlier time-out, without
  // running through the failure panels.
  manager->Levelfailed = true;
  manager->current_level_time = 0.5f;
  run_seconds(2);
  EXPECT_LT(manager->current_level_time, -1);
  EXPECT_EQ(gui->LevelTime->text, "0:00");
  // Goes on for more than a full minute below zero, so that the minutes part of the text is
  // covered as well as the seconds.
  run_seconds(60);
  EXPECT_EQ(gui->LevelTime->text, "0:00");
}

TEST_F(LevelTest, DeathBustsOnceWhileTheHealthStaysAtZero) {
  open_level(1, 1);
  player_health->currentHealth = 0;
  engine.frame(kFrame);
  EXPECT_TRUE(manager->Player_dead);
  EXPECT_FLOAT_EQ(manager->playerhealth, 0);
  engine.frame(kFrame);
  // Health below zero must count as the same death. Three frames run at or below zero, yet
  // Player_dead lets panel 14 be logged just once.
  player_health->currentHealth = -5;
  engine.frame(kFrame);
  EXPECT_EQ(panel_logs(14), 1);
  EXPECT_EQ(shown_panels(), std::vector<int>{14});
}

TEST_F(LevelTest, TheIntroNeverStandsStillAndFilmsWithoutTheMainCamera) {
  struct Case {
    int level;
    bool camera_enabled;
    float scale_after_a_stop;
  };
  // On level 0 the manager turns the main camera off and puts a stopped time scale back to 1 in
  // the next frame. On level 1 it leaves both alone, so a stop lasts.
  for (const Case c : {Case{0, false, 1}, Case{1, true, 0}}) {
    // The tutorial scene leaves the camera alone itself, so what happens is the level
    // manager's doing.
    engine.prefs().set_int("CurrentLevel", c.level);
    build_level(2, "Tutorial");
    GameObject* holder = engine.create_object("LevelManager");
    manager = holder->add_component<Level_Manger>();
    manager->Level_Time.push_back(60);
    engine.frame(kFrame);
    EXPECT_EQ(main_camera->enabled(), c.camera_enabled) << c.level;
    engine.set_time_scale(0);
    engine.frame(kFrame);
    EXPECT_EQ(engine.time().time_scale, c.scale_after_a_stop) << c.level;
  }
}

TEST_F(LevelTest, AFailedPuzzleCanBeTriedAgainFromTheNextFrame) {
  open_level(3, 8);
  open_puzzle(3);
  manager->OnPuzzleFailed();
  EXPECT_FALSE(puzzle(2).active_self());
  EXPECT_FALSE(manager->start_puzzle);
  EXPECT_EQ(main_camera->culling_mask, kPlayMask);
  EXPECT_EQ(shown_panels(), std::vector<int>{13});
  EXPECT_EQ(logged(LogLevel::kInfo, "HackingFaild..."), 1);

  // TryAgain() restores the play panel at once but leaves the opening to the next frame, which
  // also narrows the camera mask and hides the inventory and HUD.
  manager->TryAgain();
  EXPECT_EQ(shown_panels(), std::vector<int>{12});
  EXPECT_FALSE(puzzle(2).active_self());
  engine.frame(kFrame);
  EXPECT_TRUE(puzzle(2).active_self());
  EXPECT_EQ(main_camera->culling_mask, kPuzzleMask);
  EXPECT_EQ(inventory_alpha(), 0);
  EXPECT_EQ(hud_alpha(), 0);
}

TEST_F(LevelTest, LeavingAPuzzleClosesItAndPaysNothing) {
  open_level(3, 8);
  open_puzzle(5);
  manager->ExitPuzzle();
  engine.frame(kFrame);
  EXPECT_FALSE(puzzle(4).active_self());
  EXPECT_FALSE(manager->start_puzzle);
  EXPECT_TRUE(manager->PuzzelFailed);
  EXPECT_EQ(shown_panels(), std::vector<int>{12});
  EXPECT_EQ(main_camera->culling_mask, kPlayMask);
  EXPECT_EQ(inventory_alpha(), 1);
  EXPECT_EQ(hud_alpha(), 1);
  EXPECT_EQ(coins(), 0);
}

TEST_F(LevelTest, ASolvedPuzzlePaysAHundredAndGrantsAccess) {
  struct Case {
    int sub_level;
    bool control_room_lit;
  };
  // Three sub-levels make a level, so (7 + 2) / 3 gives level 3 and (22 + 2) / 3 gives level 8. Of
  // the two, only sub-level 22 lights the control room.
  for (const Case c : {Case{7, false}, Case{22, true}}) {
    open_level((c.sub_level + 2) / 3, c.sub_level);
    // Read before the puzzle is solved, so the check measures this payment alone, whatever the
    // previous pass left.
    const int before = coins();
    open_puzzle(1);
    ring(0).Complete();
    EXPECT_EQ(coins(), before + 100) << c.sub_level;
    EXPECT_EQ(shown_panels(), std::vector<int>{11}) << c.sub_level;
    EXPECT_FALSE(puzzle(0).active_self());
    EXPECT_FALSE(manager->start_puzzle);
    EXPECT_TRUE(manager->PuzzeleCompleteCheck);
    EXPECT_EQ(main_camera->culling_mask, kPlayMask);
    EXPECT_EQ(hud_alpha(), 1);
    EXPECT_FALSE(play_puzzle_button->active_self());
    EXPECT_FALSE(fade_data->active_self());
    EXPECT_EQ(control_room_lights->active_self(), c.control_room_lit) << c.sub_level;
    engine.frame(kFrame);
    EXPECT_FALSE(puzzle(0).active_self()) << "a closed puzzle stays closed";
  }
}

TEST_F(LevelTest, ADoorNumberWithoutAPuzzleIsReportedOnceAndOpensNothing) {
  open_level(1, 1);
  open_puzzle(9);
  // A further frame with the same bad number shows that the error is not repeated. The mask of -1
  // below confirms that the camera never switched to puzzle view.
  engine.frame(kFrame);
  EXPECT_EQ(logged(LogLevel::kError, "\"PTA\" 9 names none of the 8 puzzle(s)"), 1);
  EXPECT_EQ(main_camera->culling_mask, -1);
}

// Skipping without a video: which panel opens and which countdown stops, by the open root.
struct NoVideoCase {
  const char* tag;
  int root;           // index of the open root among the level manager's children
  int panel;          // index in no_video_panels, -1 for none
  const char* pause;  // "ring", "check", "absent" or "" for none
};

class NoVideoSkip : public LevelTest, public ::testing::WithParamInterface<NoVideoCase> {};

TEST_P(NoVideoSkip, ShowsThePanelOfThePuzzleKindAndHoldsItsCountdown) {
  const NoVideoCase c = GetParam();
  open_level(4, 10);
  // The tag decides which countdown is held, whatever component the root carries: index 4 has the
  // absent kind, yet tagged "AssaianCreedPuzzle" it holds the level check.
  puzzle(c.root).set_tag(c.tag);
  open_puzzle(c.root + 1);
  manager->skipBtnClikced();

  // Every panel is checked, so a second one opening by mistake is caught; with -1 no index matches
  // and all must stay off.
  for (int i = 0; i < static_cast<int>(no_video_panels.size()); ++i)
    EXPECT_EQ(no_video_panels[i]->active_self(), i == c.panel) << c.tag << " panel " << i;
  // Made a std::string so that the comparisons below look at the text; two const char pointers
  // would compare addresses.
  const std::string pause = c.pause;
  EXPECT_EQ(LevelTestPuzzle::instance->PlayOn, pause == "ring") << c.tag;
  EXPECT_EQ(LevelTestCheck::Instance->PlayLevelCheck, pause == "check") << c.tag;
  EXPECT_EQ(logged(LogLevel::kWarning, "LevelTestAbsentPuzzle is not part of this build"),
            pause == "absent" ? 1 : 0)
      << c.tag;
  EXPECT_TRUE(puzzle(c.root).active_self()) << "the puzzle stays open";
}

// "CircleRotatingPuzzel" is shared by several roots, so the root's index settles it: 7 opens panel
// 3, 6 opens panel 2, and 5 opens nothing and holds no countdown.
INSTANTIATE_TEST_SUITE_P(Table, NoVideoSkip,
                         ::testing::Values(NoVideoCase{"4SkullPuzzle", 0, 0, "ring"},
                                           NoVideoCase{"MusicPuzzel", 1, 1, "ring"},
                                           NoVideoCase{"ChinessLanguagePuzzel", 2, 4, "ring"},
                                           NoVideoCase{"AssaianCreedPuzzle", 4, 7, "check"},
                                           NoVideoCase{"RandomNumberPuzzle", 5, 6, "absent"},
                                           NoVideoCase{"4inbetweenPuzzel", 3, 5, "absent"},
                                           NoVideoCase{"CircleRotatingPuzzel", 7, 3, "check"},
                                           NoVideoCase{"CircleRotatingPuzzel", 6, 2, "check"},
                                           NoVideoCase{"CircleRotatingPuzzel", 5, -1, ""},
                                           NoVideoCase{"Untagged", 0, -1, ""}));

TEST_F(LevelTest, TheOkayButtonsLetTheirPuzzlesCountDownAgain) {
  open_level(4, 10);
  puzzle(7).set_tag("CircleRotatingPuzzel");
  open_puzzle(8);
  manager->skipBtnClikced();
  ASSERT_TRUE(LevelTestCheck::Instance->PlayLevelCheck);
  manager->PuzzlePanelOkay();
  EXPECT_TRUE(LevelTestCheck::Instance->PlayLevelCheck) << "another kind's button";
  manager->LevelCheckOkay();
  EXPECT_FALSE(LevelTestCheck::Instance->PlayLevelCheck);
  EXPECT_TRUE(no_video_panels[3]->active_self()) << "the okay actions leave the panel up";

  // True means that the countdown is held. It is set by hand because the skip above held the other
  // kind's countdown.
  LevelTestPuzzle::instance->PlayOn = true;
  manager->PuzzlePanelOkay();
  EXPECT_FALSE(LevelTestPuzzle::instance->PlayOn);
  // A kind that is not in the build is reported and changes nothing.
  manager->StringCountOkay();
  manager->ClockPuzzleCheckOkay();
  EXPECT_EQ(logged(LogLevel::kWarning, "LevelTestAbsentPuzzle is not part of this build"), 2);
}

TEST_F(LevelTest, TheLastActiveRootDecidesTheSkipPanel) {
  open_level(4, 10);
  puzzle(0).set_tag("4SkullPuzzle");
  puzzle(7).set_tag("CircleRotatingPuzzel");
  // Both roots are switched on directly, since opening through the manager would raise one. With
  // index 0 and index 7 active, the later one wins and panel 3 opens.
  puzzle(0).set_active(true);
  puzzle(7).set_active(true);
  manager->skipBtnClikced();
  EXPECT_FALSE(no_video_panels[0]->active_self());
  EXPECT_TRUE(no_video_panels[3]->active_self());
}

TEST_F(LevelTest, ARewardCompletesTheOpenPuzzleByItsKind) {
  open_level(2, 4);
  open_puzzle(4);  // index 3: the level-check kind
  // Finds the active root, completes the component on it, and lets that completion pay the 100
  // coins and close the puzzle.
  manager->OnSkipAfterRewardVideo();
  EXPECT_EQ(manager->activeIndex, 3);
  EXPECT_EQ(puzzle(3).get_component<LevelTestCheck>()->completions, 1);
  EXPECT_EQ(coins(), 100);
  EXPECT_FALSE(puzzle(3).active_self());
}

TEST_F(LevelTest, ARewardWithNoPuzzleOpenCompletesNothing) {
  open_level(2, 4);
  manager->OnSkipAfterRewardVideo();
  EXPECT_EQ(ring(0).completions, 0);
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(logged(LogLevel::kInfo, "no puzzle is open"), 1);
}

// The save-me offer's video raises the same `rewardComplete`; a puzzle left open behind the
// failed panel is not completed by it.
TEST_F(LevelTest, AnotherScreensRewardCompletesNoPuzzle) {
  open_level(2, 5);
  AdsManager* ads = engine.create_object("AdsManager")->add_component<AdsManager>();
  open_puzzle(3);
  struct Reward {
    const char* state;
    int completions;
  };
  // The order matters: "SaveMe" must leave the puzzle open for "SkipPanel" to complete. The flag
  // is consumed in both cases, so a reward meant for another screen cannot linger and complete a
  // puzzle later.
  for (const Reward reward : {Reward{"SaveMe", 0}, Reward{"SkipPanel", 1}}) {
    ads->videoState = reward.state;
    ads->rewardComplete = true;
    engine.frame(kFrame);
    EXPECT_FALSE(ads->rewardComplete) << reward.state;
    EXPECT_EQ(ring(2).completions, reward.completions) << reward.state;
    EXPECT_EQ(coins(), 100 * reward.completions) << reward.state;
  }
  // The static pointer would otherwise still refer to this test's manager when the next test runs.
  AdsManager::Instance = nullptr;
}

TEST_F(LevelTest, ARewardForAPuzzleKindNotInTheBuildLeavesThePuzzleOpen) {
  open_level(2, 4);
  open_puzzle(5);  // index 4: the absent kind
  manager->OnSkipAfterRewardVideo();
  EXPECT_EQ(coins(), 0);
  EXPECT_TRUE(puzzle(4).active_self());
  EXPECT_EQ(logged(LogLevel::kWarning, "LevelTestAbsentPuzzle is not part of this build"), 1);
  // One more frame shows that the unanswered reward did not end the puzzle: start_puzzle stays set
  // and no coins were paid.
  engine.frame(kFrame);
  EXPECT_TRUE(manager->start_puzzle) << "the level goes on";
}

}  // namespace
}  // namespace gallows::testing
