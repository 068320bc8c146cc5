/*
 * Plays whole sessions on the real scenes by clicking buttons, then checks panels by their index,
 * stored preferences, the time scale and the names of analytics events. Steps depend on those
 * before them: a click needs its panel open, and reading the analytics names also removes them,
 * which splits a session into stretches. Outcomes that would need actual play are started through
 * call_action() on the Guimanager. A second launch() within a test keeps the stored data and so
 * stands for starting the game again.
 */
#include <gtest/gtest.h>

#include "flow/real_scenes_fixture.h"
#include "platform/data/action_binding.h"

namespace gallows::testing {
namespace {

// The prefixes end in a slash so that a child's name can follow directly. Where a panel itself is
// looked up, the slash is cut off again.
const std::string kMenu = "Canvas/MainMenuPanel/";
const std::string kDays = "Canvas/LevelSelectPanel/LevelPanel0/";
const std::string kMissions = "Canvas/LevelSelectPanel/LevelPanel1/";
const std::string kHud = "Canvas/HudPanel/";

// Each day holds three missions, counted from 1. Missions 1 to 3 give day 1, mission 4 gives (4 -
// 1) / 3 + 1 = 2, and mission 30 gives day 10.
std::string mission_button(int sub_level) {
  return kMissions + "Day" + std::to_string((sub_level - 1) / 3 + 1) + "Missions/MissionButton" +
         std::to_string(sub_level);
}

TEST_F(RealScenesTest, TheBuildListHoldsTheThreeScenesInOrder) {
  launch();
  const auto& list = engine->scenes().build_list();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].name, "MainMenu");
  EXPECT_EQ(list[1].name, "GamePlay1");
  EXPECT_EQ(list[2].name, "Tutorial");
  EXPECT_EQ(engine->scenes().active_scene_name(), "MainMenu");
}

TEST_F(RealScenesTest, AFirstSessionFromTheMenuThroughTheTutorialToTheSecondMission) {
  launch();
  // A fresh install: the opening panel alone, only the first day and mission usable.
  EXPECT_EQ(shown_panels(), std::vector<int>{12});
  for (int i = 0; i <= 10; ++i)
    EXPECT_EQ(button_usable(kDays + "LevelButton" + std::to_string(i)), i == 0) << i;
  for (int s = 1; s <= 30; ++s) EXPECT_EQ(button_usable(mission_button(s)), s == 1) << s;
  EXPECT_EQ(gui().TotalCash->text, "0");
  EXPECT_EQ(analytics_names(), std::vector<std::string>{"game_start"});

  click("Canvas/OpeningPanel/ContinueButton");
  EXPECT_EQ(shown_panels(), std::vector<int>{0});
  // The same button leads to two places: without "TutorialDone" it loads the tutorial, and after
  // it the level selection, panel 2, opens instead.
  click(kMenu + "PlayButton");
  wait_for_scene("Tutorial");
  EXPECT_EQ(shown_panels(), std::vector<int>{12});
  click(kHud + "FinishTutorialButton");
  wait_for_scene("MainMenu");
  EXPECT_EQ(pref("TutorialDone"), 1);
  EXPECT_EQ(shown_panels(), std::vector<int>{12});

  click("Canvas/OpeningPanel/ContinueButton");
  click(kMenu + "PlayButton");
  EXPECT_EQ(shown_panels(), std::vector<int>{2});
  click(kDays + "LevelButton0");
  // The warning, panel 10, lies on top of the level selection, so both are active.
  EXPECT_EQ(shown_panels(), (std::vector<int>{2, 10}));
  click("Canvas/WarningPanel/PlayIntroButton");
  wait_for_scene("GamePlay1");
  EXPECT_EQ(analytics_names(),
            (std::vector<std::string>{"MainLevel 0 Start", "SubLevel  0 Start"}));
  // The player is switched off during the intro and is on again once a mission is loaded further
  // down.
  EXPECT_FALSE(engine->find_path("Player")->active_self());

  // Skipping the intro counts as completing it: the 200 coins and both events come at once, and
  // the complete panel follows after its 1.5 s.
  click("Level/Day0/IntroTimeline/IntroCanvas/SkipIntroButton");
  EXPECT_EQ(pref("TotalCoin"), 200);
  EXPECT_EQ(analytics_names(),
            (std::vector<std::string>{"MainLevel 0 Completed", "SubLevel  0 Completed"}));
  run_seconds(1.6);
  EXPECT_EQ(shown_panels(), std::vector<int>{3});
  click("Canvas/LevelCompletePanel/NextButton");
  wait_for_scene("MainMenu");
  // Going on from the intro moves the current level from 0 to 1 and unlocks it. The menu then
  // opens on the level selection and not on the opening panel.
  EXPECT_EQ(pref("CurrentLevel"), 1);
  EXPECT_EQ(pref("unlockLevel"), 1);
  EXPECT_EQ(shown_panels(), std::vector<int>{2});

  // The mission list opens; the first day's first mission is the one to play.
  click(kMissions + "DaysButton");
  click(kDays + "LevelButton1");
  for (int day = 1; day <= 10; ++day) {
    const auto* group = engine->find_path(kMissions + "Day" + std::to_string(day) + "Missions");
    EXPECT_EQ(group->active_self(), day == 1) << day;
  }
  click(mission_button(1));
  wait_for_scene("GamePlay1");
  EXPECT_EQ(pref("CurrentSubLevel"), 1);
  EXPECT_EQ(analytics_names(),
            (std::vector<std::string>{"MainLevel 1 Start", "SubLevel  1 Start"}));
  EXPECT_TRUE(engine->find_path("Player")->active_self());

  // Completing the mission by play is not what is tested here, so the outcome is started by name,
  // as a bound action would start it.
  ASSERT_TRUE(call_action(gui().game_object(), "Guimanager", "OnlevelComplete", {}));
  run_seconds(1.6);
  EXPECT_EQ(shown_panels(), std::vector<int>{3});
  const std::string lines = "Canvas/LevelCompletePanel/MissionLines/MissionLine";
  EXPECT_TRUE(engine->find_path(lines + "0/Done")->active_self());
  EXPECT_TRUE(engine->find_path(lines + "1/NotDone")->active_self());
  EXPECT_TRUE(engine->find_path(lines + "2/NotDone")->active_self());
  click("Canvas/LevelCompletePanel/NextButton");
  wait_for_scene("MainMenu");
  EXPECT_EQ(pref("CurrentSubLevel"), 2);
  // "unlockSubLevel" holds the last finished mission, 1, while the current one is already 2.
  // Mission 2 is therefore usable and mission 3 still locked.
  EXPECT_EQ(pref("unlockSubLevel"), 1);
  EXPECT_EQ(pref("TotalCoin"), 400);
  EXPECT_EQ(shown_panels(), std::vector<int>{2});
  // After a mission the menu returns to the mission list, not to the list of days.
  EXPECT_TRUE(engine->find_path(kMissions.substr(0, kMissions.size() - 1))->active_self());
  EXPECT_FALSE(engine->find_path(kDays.substr(0, kDays.size() - 1))->active_self());
  EXPECT_TRUE(button_usable(mission_button(2)));
  EXPECT_FALSE(button_usable(mission_button(3)));
  EXPECT_EQ(gui().TotalCash->text, "400");

  // The second launch keeps everything and sends "game_start" again, once.
  launch();
  EXPECT_EQ(pref("TotalCoin"), 400);
  EXPECT_EQ(analytics_names(), std::vector<std::string>{"game_start"});
}

TEST_F(RealScenesTest, ALevelOpenedOnItsOwnPausesRestartsAndLeaves) {
  // This first launch serves to write the preferences; the second one below opens the level with
  // them.
  launch();
  engine->prefs().set_int("CurrentLevel", 2);
  engine->prefs().set_int("CurrentSubLevel", 4);
  // Opened directly: no analytics sender came from the menu with it.
  launch("GamePlay1");
  EXPECT_EQ(shown_panels(), std::vector<int>{12});
  bool unreported = false;
  // Draining also empties the capture, so the check at the end of the test covers only what is
  // logged from here on.
  for (const LogEntry& e : log::drain_capture())
    unreported = unreported || e.text == "no analytics sender: level status 'Start' not sent";
  EXPECT_TRUE(unreported);
  click(kHud + "PauseButton");
  EXPECT_EQ(shown_panels(), std::vector<int>{5});
  // Pausing slows the clock to a hundredth and does not stop it, unlike the end of an outcome,
  // which sets it to 0.
  EXPECT_FLOAT_EQ(engine->time().time_scale, 0.01f);
  click("Canvas/PausePanel/ResumeButton");
  EXPECT_EQ(shown_panels(), std::vector<int>{12});
  EXPECT_EQ(engine->time().time_scale, 1);

  click(kHud + "PauseButton");
  click("Canvas/PausePanel/RestartButton");
  EXPECT_EQ(engine->time().time_scale, 1);
  // Right after the click only panel 9 is up, with the clock back at 1. The level comes up afresh
  // within the next 30 frames, half a second.
  EXPECT_EQ(shown_panels(), std::vector<int>{9});
  frames(30);
  EXPECT_EQ(engine->scenes().active_scene_name(), "GamePlay1");
  EXPECT_EQ(shown_panels(), std::vector<int>{12});

  click(kHud + "PauseButton");
  click("Canvas/PausePanel/MainMenuButton");
  // No waiting is needed: the menu is already active after the one frame that click() runs. It
  // starts on the opening panel this time, since no mission was finished.
  EXPECT_EQ(engine->scenes().active_scene_name(), "MainMenu");
  EXPECT_EQ(shown_panels(), std::vector<int>{12});
  for (const LogEntry& e : log::drain_capture()) EXPECT_EQ(e.level, LogLevel::kInfo) << e.text;
}

TEST_F(RealScenesTest, ABustedPlayerSeesTheFailedPanelAndCanRestart) {
  launch();
  engine->prefs().set_int("CurrentLevel", 3);
  engine->prefs().set_int("CurrentSubLevel", 8);
  click("Canvas/OpeningPanel/ContinueButton");
  ASSERT_TRUE(engine->scenes().load("GamePlay1"));
  // Drops the events of the launch and the level start, so the later check sees the failure alone.
  analytics_names();
  ASSERT_TRUE(call_action(gui().game_object(), "Guimanager", "busted", {}));
  EXPECT_EQ(shown_panels(), std::vector<int>{14});
  // Just past the 1.75 s that busted waits before it fails the level; the failure is reported only
  // then.
  run_seconds(1.8);
  EXPECT_EQ(shown_panels(), std::vector<int>{4});
  EXPECT_EQ(analytics_names(),
            (std::vector<std::string>{"MainLevel 3 Failed", "SubLevel  8 Failed"}));
  // 1.8 + 2.6 = 4.4 s in all, past the 1.75 + 2.5 = 4.25 s at which the clock stops.
  run_seconds(2.6);
  EXPECT_EQ(engine->time().time_scale, 0);
  const std::string lines = "Canvas/LevelFailedPanel/MissionLines/FailedLine";
  // Mission 8 is the second of day 3, which holds 7 to 9. Mission 7 therefore shows as done, and 8
  // and 9 as failed.
  EXPECT_TRUE(engine->find_path(lines + "0/FailedDone")->active_self());
  EXPECT_TRUE(engine->find_path(lines + "1/FailedFailed")->active_self());
  EXPECT_TRUE(engine->find_path(lines + "2/FailedFailed")->active_self());
  // The clock stands at 0 when the button is clicked, so the restart also has to set it running
  // again.
  click("Canvas/LevelFailedPanel/RestartButton");
  frames(30);
  EXPECT_EQ(engine->time().time_scale, 1);
  EXPECT_EQ(shown_panels(), std::vector<int>{12});
}

TEST_F(RealScenesTest, TheMenuScreensAndTheirWayBack) {
  launch();
  click("Canvas/OpeningPanel/ContinueButton");
  click(kMenu + "StoryButton");
  // The description opens over the menu and leaves it active, while the settings below replace it.
  EXPECT_EQ(shown_panels(), (std::vector<int>{0, 7}));
  click("Canvas/DescriptionPanel/OkButton");
  EXPECT_EQ(shown_panels(), std::vector<int>{0});

  click(kMenu + "SettingsButton");
  EXPECT_EQ(shown_panels(), std::vector<int>{6});
  // Clicking SoundOn stores 1 under both keys, and 1 under "Sound" is the value that mutes the
  // effects in the outcome tests. Go by the stored values here, not by the button names.
  click("Canvas/SettingsPanel/SoundOn");
  EXPECT_EQ(pref("Sound"), 1);
  EXPECT_EQ(pref("SoundOff"), 1);
  click("Canvas/SettingsPanel/SoundOff");
  EXPECT_EQ(pref("SoundOff"), 0);
  click("Canvas/SettingsPanel/MusicOn");
  EXPECT_EQ(pref("music"), 1);
  click("Canvas/SettingsPanel/BackButton");
  EXPECT_EQ(shown_panels(), std::vector<int>{0});

  click(kMenu + "LevelsButton");
  EXPECT_EQ(shown_panels(), std::vector<int>{2});
  click("Canvas/LevelSelectPanel/BottomPanel/BackButton");
  EXPECT_EQ(shown_panels(), std::vector<int>{0});

  click(kMenu + "MoreGamesButton");
  click(kMenu + "RateUsButton");
  click(kMenu + "PrivacyButton");
  EXPECT_EQ(engine->app().opened_addresses.size(), 3u);

  click(kMenu + "QuitButton");
  EXPECT_EQ(shown_panels(), std::vector<int>{8});
  click("Canvas/QuitPanel/NoButton");
  EXPECT_EQ(shown_panels(), std::vector<int>{0});
  // Checked before the second visit, so that the request seen at the end can only come from the
  // Yes button.
  EXPECT_FALSE(engine->app().quit_requested);
  click(kMenu + "QuitButton");
  click("Canvas/QuitPanel/YesButton");
  EXPECT_TRUE(engine->app().quit_requested);
}

}  // namespace
}  // namespace gallows::testing
