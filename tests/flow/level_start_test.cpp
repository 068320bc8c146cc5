/*
 * Checks what a gameplay scene looks like once its manager has started, and what the manager then
 * refreshes frame by frame. The tests write the saved preferences first and build the scene
 * afterwards, because the start reads the level and sub level from them. The first suite looks at
 * the state left by the start itself: panels, clock, mission slot, intro, analytics and the errors
 * logged. The second changes health, time scale, balance or a panel after the start, runs some
 * frames and reads the result from the manager's widgets.
 */
#include <gtest/gtest.h>

#include "flow/flow_fixture.h"
#include "progress/pattren_match.h"

namespace gallows::testing {
namespace {

class LevelStartTest : public FlowTest {};

TEST_F(LevelStartTest, TheHudComesUpWithTheDefaultHintsAndTheClockRunning) {
  // A stopped clock and a raised flag stand for what an earlier run may leave behind. Both are set
  // before the build, so the checks below pass only if the start resets them.
  engine.set_time_scale(0);
  Pattren_match::B_Busted = true;
  engine.prefs().set_int("CurrentLevel", 2);
  build_level();
  EXPECT_EQ(shown_panels(), std::vector<int>{12});
  EXPECT_EQ(engine.time().time_scale, 1);
  EXPECT_FALSE(Pattren_match::B_Busted);
  EXPECT_EQ(gui->Player.get(), player);
  EXPECT_EQ(gui->PlayerHealth.get(), player_health);
  EXPECT_EQ(gui->MainCamera.get(), main_camera);
  EXPECT_FALSE(active(gui->NeckBreakTimeline));
  EXPECT_FALSE(active(gui->NeckBreakInvector));
  EXPECT_EQ(gui->HintPanelText[1]->text,
            "Go beind the back of the Guards , Lock On the Target , Go slowly and Slit their "
            "throat");
  EXPECT_TRUE(gui->HintPanelText[0]->text.starts_with("Save Your Agent Before he is hanged"));
  EXPECT_TRUE(gui->HintPanelText[2]->text.ends_with("stop the trigger to complete the sketch"));
  EXPECT_TRUE(player->active_self());
  EXPECT_TRUE(main_camera->enabled());
}

TEST_F(LevelStartTest, TheMissionSlotFollowsTheSubLevel) {
  struct Case {
    int sub_level;
    int slot;
  };
  // The expected slots agree with (sub_level + 2) % 3: 1 gives 0, 8 gives 10 % 3 = 1, 30 gives 32
  // % 3 = 2, and the intro's 0 gives 2.
  for (const Case c : {Case{0, 2}, Case{1, 0}, Case{8, 1}, Case{30, 2}}) {
    engine.prefs().set_int("CurrentSubLevel", c.sub_level);
    build_level();
    EXPECT_EQ(gui->CurrentSubLevelToActive, c.slot) << c.sub_level;
  }
}

TEST_F(LevelStartTest, TheManagerSwitchesItsLevelObjectsOnWhenCreated) {
  GameObject* level = nullptr;
  load_scene("GamePlay1", 1, [&] {
    level = engine.create_object("Level");
    // The object is switched off here, so finding it on after the load shows that the manager did
    // it. The reference must be assigned inside the callback, before the load finishes.
    level->set_active(false);
    gui = engine.create_object("Manager")->add_component<Guimanager>();
    gui->Level_Objects = level;
  });
  EXPECT_TRUE(level->active_self());
}

TEST_F(LevelStartTest, TheMenuTakesNoMissionSlot) {
  engine.prefs().set_int("CurrentSubLevel", 4);
  build_menu();
  EXPECT_EQ(gui->CurrentSubLevelToActive, 0);
}

TEST_F(LevelStartTest, TheIntroPlaysInPlaceOfThePlayerOnlyInTheGameplayScene) {
  // Level 0 is kept for both builds, so the scene alone decides whether the intro takes the place
  // of the player and camera.
  engine.prefs().set_int("CurrentLevel", 0);
  build_level(1, "GamePlay1");
  EXPECT_FALSE(player->active_self());
  EXPECT_FALSE(main_camera->enabled());

  build_level(2, "Tutorial");
  EXPECT_TRUE(player->active_self());
  EXPECT_TRUE(main_camera->enabled());
}

TEST_F(LevelStartTest, AStartIsReportedOnlyForLevelsAndMissionsThatExist) {
  struct Case {
    int level;
    int sub_level;
    int scene_index;
    std::vector<std::string> events;
  };
  // The cases sit on both sides of each limit: level 10 is reported and 11 is not, while sub level
  // 31 drops its event without suppressing the level's. The double space in the sub level text is
  // part of the exact comparison.
  const Case cases[] = {
      {3, 8, 1, {"MainLevel 3 Start", "SubLevel  8 Start"}},
      {0, 0, 1, {"MainLevel 0 Start", "SubLevel  0 Start"}},
      {10, 31, 1, {"MainLevel 10 Start"}},
      {11, 31, 1, {}},
      {3, 8, 2, {}},  // the tutorial reports nothing
  };
  add_analytics_sender();
  for (const Case& c : cases) {
    engine.prefs().set_int("CurrentLevel", c.level);
    engine.prefs().set_int("CurrentSubLevel", c.sub_level);
    // Called with its result ignored, so that events recorded earlier don't count in the exact
    // comparison after the build.
    analytics_events();
    build_level(c.scene_index, c.scene_index == 1 ? "GamePlay1" : "Tutorial");
    EXPECT_EQ(analytics_events(), c.events) << c.level << "/" << c.sub_level;
  }
}

TEST_F(LevelStartTest, WithoutAnAnalyticsSenderTheLevelStartsAllTheSame) {
  engine.prefs().set_int("CurrentLevel", 3);
  build_level();
  EXPECT_EQ(shown_panels(), std::vector<int>{12});
  EXPECT_EQ(logged(LogLevel::kError, ""), 0);
  // A missing sender is expected to leave one informational line, not an error, so a scene without
  // one still counts as a normal start.
  EXPECT_EQ(logged(LogLevel::kInfo, "no analytics sender"), 1);
}

TEST_F(LevelStartTest, ALevelWithoutAPlayerEndsItsStartWithALoggedError) {
  load_scene("GamePlay1", 1, [&] {
    gui = engine.create_object("Manager")->add_component<Guimanager>();
    gui->uipanel.push_back(engine.create_object("Panel0"));
  });
  EXPECT_EQ(logged(LogLevel::kError,
                   "Guimanager.start on 'Manager': no active object is tagged 'Player'"),
            1);
  // The frames go on; each frame step meets the missing camera view and logs it.
  frames(3);
  EXPECT_EQ(logged(LogLevel::kError, "Guimanager.update on 'Manager': missing reference"), 3);
}

class LevelFrameTest : public FlowTest {};

TEST_F(LevelFrameTest, TheHealthBarFollowsThePlayersHealthOutOf300) {
  engine.prefs().set_int("CurrentLevel", 1);
  build_level();
  // 150 of 300 gives a fill of 0.5. The field is written directly, and the frame that follows
  // carries it to the manager and the bar.
  player_health->currentHealth = 150;
  frames(1);
  EXPECT_FLOAT_EQ(gui->health, 150);
  EXPECT_FLOAT_EQ(gui->PlayerHealth_Image->fill_amount(), 0.5f);
  player_health->InstantKill();
  frames(1);
  EXPECT_FLOAT_EQ(gui->PlayerHealth_Image->fill_amount(), 0);
}

TEST_F(LevelFrameTest, TheAccessGrantedBarFillsInFiveSecondsOfGameTime) {
  engine.prefs().set_int("CurrentLevel", 1);
  build_level();
  gui->setuipanel(11);
  run_seconds(2.5);
  EXPECT_NEAR(gui->AccessGrantedFillImage->fill_amount(), 0.5f, 0.01f);
  // Two seconds at half speed add one second of game time: (2.5 + 1) / 5 = 0.7. A bar driven by
  // real time would already stand at 0.9.
  engine.set_time_scale(0.5f);
  run_seconds(2.0);
  EXPECT_NEAR(gui->AccessGrantedFillImage->fill_amount(), 0.7f, 0.01f);
  engine.set_time_scale(1);
  // Only 1.5 more seconds are needed to fill the bar, so running three also shows that it stops at
  // 1.
  run_seconds(3.0);
  EXPECT_FLOAT_EQ(gui->AccessGrantedFillImage->fill_amount(), 1);
}

TEST_F(LevelFrameTest, TheCoinPanelFollowsTheBalance) {
  engine.prefs().set_int("CurrentLevel", 1);
  build_level();
  gui->setuipanel(15);
  // The balance changes after the panel is shown, so the text can only be right if the frame reads
  // it again.
  engine.prefs().set_int("TotalCoin", 725);
  frames(1);
  EXPECT_EQ(gui->TotalCashdisplay->text, "725");
}

TEST_F(LevelFrameTest, TheInventoryShowsOnlyWithTheHudAndHidesForEveryCameraView) {
  engine.prefs().set_int("CurrentLevel", 1);
  build_level();
  frames(1);
  CanvasGroup* inventory = engine.find("Canvas/Inventory")->get_component<CanvasGroup>();
  EXPECT_EQ(gui->CanvasAlphaAdjust1.get(), inventory);
  gui->setuipanel(5);
  // Changing the panel acts on the inventory at once, with no frame in between, whereas the camera
  // panel below is switched on directly and is noticed in the next frame.
  EXPECT_EQ(inventory->alpha(), 0);
  gui->setuipanel(12);
  EXPECT_EQ(inventory->alpha(), 1);

  gui->cameraPanel->set_active(true);
  frames(1);
  EXPECT_EQ(inventory->alpha(), 0);
  EXPECT_EQ(gui->MobileControls->alpha(), 0);
  EXPECT_TRUE(gui->InventryCanvasDetected);

  // Closed, the views give both back; a later look hides them again.
  gui->cameraPanel->set_active(false);
  frames(1);
  EXPECT_EQ(inventory->alpha(), 1);
  EXPECT_EQ(gui->MobileControls->alpha(), 1);
  gui->cameraPanel->set_active(true);
  frames(1);
  EXPECT_EQ(inventory->alpha(), 0);
  EXPECT_EQ(gui->MobileControls->alpha(), 0);
}

TEST_F(LevelFrameTest, TheIntroHidesTheInventoryOnce) {
  engine.prefs().set_int("CurrentLevel", 0);
  build_level();
  frames(1);
  CanvasGroup* inventory = engine.find("Canvas/Inventory")->get_component<CanvasGroup>();
  EXPECT_EQ(inventory->alpha(), 0);
  EXPECT_TRUE(gui->InventorycanvasOff);
  // The level is still the intro here. If the hiding were repeated on each frame, the frame after
  // the HUD returns would set the alpha back to 0.
  gui->setuipanel(12);
  frames(1);
  EXPECT_EQ(inventory->alpha(), 1);
}

}  // namespace
}  // namespace gallows::testing
