/*
 * Checks what the in-level buttons do to the time scale, the panels, the adverts and the active
 * scene. Preferences choose the level, so they must be set before build_level() reads them; SetUp
 * picks level 2, and the intro test overrides it with 0. Adverts go to a recorder whose call list
 * is compared whole, so an extra or reordered request fails the test.
 */
#include <gtest/gtest.h>

#include "flow/flow_fixture.h"

namespace gallows::testing {
namespace {

class InLevelActionsTest : public FlowTest {
 protected:
  void SetUp() override {
    use_stand_in_build_list();
    engine.prefs().set_int("CurrentLevel", 2);
    engine.prefs().set_int("CurrentSubLevel", 5);
  }
};

TEST_F(InLevelActionsTest, PauseCrawlsAndResumeComesBack) {
  build_level();
  RecordingAds& ads = add_ads();
  gui->pause();
  EXPECT_EQ(shown_panels(), std::vector<int>{5});
  EXPECT_FLOAT_EQ(engine.time().time_scale, 0.01f);
  gui->OnResume();
  EXPECT_EQ(shown_panels(), std::vector<int>{12});
  EXPECT_EQ(engine.time().time_scale, 1);
  EXPECT_EQ(logged(LogLevel::kInfo, "Checking2"), 1);
  EXPECT_EQ(ads.calls, (std::vector<std::string>{"interstitial UnityVideoOrAdmobInterstitial",
                                                 "hide banner"}));
}

TEST_F(InLevelActionsTest, PausedTheCompletePanelComesAHundredTimesLater) {
  build_level();
  gui->OnlevelComplete();
  gui->pause();
  // Pausing leaves the scale at 0.01, so 100 real seconds are one game second, too early for the
  // panel. The 52 seconds below bring the total to about 1.52 game seconds, just past its delay.
  // Steps of a quarter second keep the number of frames low.
  run_seconds(100, 0.25f);
  EXPECT_EQ(panel_logs(3), 0);
  run_seconds(52, 0.25f);
  EXPECT_EQ(panel_logs(3), 1);
}

TEST_F(InLevelActionsTest, RestartReloadsTheSceneWithTheClockRunning) {
  build_level();
  RecordingAds& ads = add_ads();
  // Time is stopped first, as on an outcome panel, because a restart that left the scale at 0
  // would load a frozen scene.
  engine.set_time_scale(0);
  gui->OnRestart();
  EXPECT_EQ(engine.time().time_scale, 1);
  EXPECT_EQ(shown_panels(), std::vector<int>{9});
  EXPECT_EQ(ads.calls, std::vector<std::string>{"interstitial AdmobInterstitial"});
  frames(20);
  EXPECT_EQ(engine.scenes().active_scene_name(), "GamePlay1");
  EXPECT_NE(engine.find("StandInGamePlay1"), nullptr);
}

TEST_F(InLevelActionsTest, TheMainMenuButtonLeavesAtOnceForTheOpeningPanel) {
  build_level();
  RecordingAds& ads = add_ads();
  gui->GotoMainMenu();
  EXPECT_EQ(ads.calls, std::vector<std::string>{"interstitial UnityVideoOrAdmobInterstitial"});
  frames(1);
  EXPECT_EQ(engine.scenes().active_scene_name(), "MainMenu");
  EXPECT_EQ(engine.prefs().get_int("GotoMainMenu"), 0);
}

TEST_F(InLevelActionsTest, TheEndOfTheIntroStopsItsTimelineAndCompletesTheLevel) {
  engine.prefs().set_int("CurrentLevel", 0);
  build_level();
  auto* director = engine.find("IntroTimeline")->get_component<PlayableDirector>();
  // Another panel is put up first, so the second log of panel 12 marks a real switch made by
  // IntroLevel().
  gui->setuipanel(4);
  gui->IntroLevel();
  EXPECT_EQ(gui->InitialIntorduction.get(), director);
  EXPECT_FALSE(director->is_playing());
  EXPECT_EQ(director->time(), 0);
  EXPECT_EQ(panel_logs(12), 2);  // at start, and for the intro's end
  EXPECT_EQ(engine.prefs().get_int("TotalCoin"), 200);
  run_seconds(1.6);
  EXPECT_EQ(shown_panels(), std::vector<int>{3});
}

}  // namespace
}  // namespace gallows::testing
