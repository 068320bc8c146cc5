#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/menu_panels.h"
#include "flow/real_scenes_fixture.h"
#include "flow/sub_level_mission_manager.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace gallows::testing {
namespace {

const std::string kHud = "Canvas/HudPanel/";

// Day 1 of the shipped gameplay scene, played through clicks on the HUD.
class HudRealSceneTest : public RealScenesTest {
 protected:
  void SetUp() override { open_mission(1); }
  void open_mission(int sub_level) {
    launch();
    engine->prefs().set_int("TutorialDone", 1);
    engine->prefs().set_int("CurrentLevel", 1);
    engine->prefs().set_int("CurrentSubLevel", sub_level);
    ASSERT_TRUE(engine->scenes().load("GamePlay1"));
    frames(2);
  }
  bool shown(const std::string& path) const { return engine->find_path(path)->active_self(); }
};

TEST_F(HudRealSceneTest, HintsAreBoughtPagedAndOfferedWhenTooDear) {
  engine->prefs().set_int("TotalCoin", 51);
  click(kHud + "HintsButton");
  EXPECT_TRUE(shown("Canvas/HintPanel"));
  EXPECT_EQ(pref("TotalCoin"), 1);
  for (int i = 0; i < 3; ++i) click("Canvas/HintPanel/NextButton");
  EXPECT_EQ(gui().currentHIntINdex, 2);
  EXPECT_TRUE(shown("Canvas/HintPanel/Page2"));
  EXPECT_FALSE(shown("Canvas/HintPanel/Page0"));
  click("Canvas/HintPanel/CloseButton");
  EXPECT_FALSE(shown("Canvas/HintPanel"));

  click(kHud + "HintsButton");
  EXPECT_FALSE(shown("Canvas/HintPanel"));
  ASSERT_TRUE(shown("Canvas/HintReward"));
  click("Canvas/HintReward/TakeButton");
  EXPECT_FALSE(shown("Canvas/HintReward"));
  EXPECT_EQ(pref("TotalCoin"), 101);
}

TEST_F(HudRealSceneTest, TheBribeOnTheFailedPanelBringsThePlayerBackToTheMissionStart) {
  engine->prefs().set_int("TotalCoin", 650);
  GameObject* player = engine->find_path("Player");
  const Vec3 start = player->transform().position();
  player->transform().set_position(start + Vec3(0, 0, 40));
  gui().busted();
  run_seconds(2);
  ASSERT_EQ(shown_panels(), std::vector<int>{4});
  click("Canvas/LevelFailedPanel/SaveMeButton");
  click("Canvas/LevelFailedPanel/BribeButton");
  EXPECT_EQ(pref("TotalCoin"), 150);
  EXPECT_EQ(shown_panels(), std::vector<int>{12});
  EXPECT_EQ(engine->time().time_scale, 1);
  EXPECT_LT(glm::distance(player->transform().position(), start), 0.01f);
  run_seconds(3);
  EXPECT_EQ(shown_panels(), std::vector<int>{12});
}

TEST_F(HudRealSceneTest, DarioIsTheFourthRecordOfTheDataPanel) {
  gui().Prisonerdatapanel->set_active(true);
  for (int i = 0; i < 3; ++i) click("Canvas/PrisonerDataPanel/NextButton");
  ASSERT_EQ(pref("CurrentPrisoner"), 3);
  click("Canvas/PrisonerDataPanel/DeleteButton");
  run_seconds(1.6);
  EXPECT_EQ(shown_panels(), std::vector<int>{3});
  EXPECT_EQ(pref("TotalCoin"), 200);
}

// A wrong record busts the player; the failed panel that follows must take his taps, not
// the records panel under which its Restart button would otherwise lie.
TEST_F(HudRealSceneTest, AnOutcomePanelComesOverTheRecordsPanelAndTakesItsTaps) {
  gui().Prisonerdatapanel->set_active(true);
  click("Canvas/PrisonerDataPanel/NextButton");
  click("Canvas/PrisonerDataPanel/DeleteButton");
  EXPECT_EQ(shown_panels(), std::vector<int>{14});
  EXPECT_FALSE(shown("Canvas/PrisonerDataPanel")) << "the records panel stayed open";
  run_seconds(2);
  ASSERT_EQ(shown_panels(), std::vector<int>{4});

  // Opened again over the outcome, the records panel still lies under it.
  gui().Prisonerdatapanel->set_active(true);
  click("Canvas/LevelFailedPanel/RestartButton");
  EXPECT_EQ(engine->time().time_scale, 1);  // restarting, not busted once more
  wait_for_scene("GamePlay1");
}

// The major hint's OK closes the box onto the panel that was up under it; over a stopped
// game it never leaves the HUD alone with time standing still.
TEST_F(HudRealSceneTest, ClosingAMajorHintReturnsToThePanelUnderIt) {
  gui().GiveMajorhints("Keep close to the left wall");
  click(kHud + "PauseButton");
  ASSERT_EQ(shown_panels(), std::vector<int>{5});
  click("Canvas/MajorHint/OkButton");
  EXPECT_FALSE(shown("Canvas/MajorHint"));
  EXPECT_EQ(shown_panels(), std::vector<int>{5});
  click("Canvas/PausePanel/ResumeButton");
  EXPECT_EQ(engine->time().time_scale, 1);

  gui().OnlevelComplete();
  run_seconds(1.6);
  ASSERT_EQ(shown_panels(), std::vector<int>{3});
  gui().GiveMajorhints("Keep close to the left wall");
  engine->find_path("Canvas/MajorHint")->get_component<UiActiveCheck>()->setactivefalse();
  EXPECT_EQ(shown_panels(), std::vector<int>{3});
  EXPECT_EQ(engine->time().time_scale, 0);
  click("Canvas/LevelCompletePanel/NextButton");
  wait_for_scene("MainMenu");
}

TEST_F(HudRealSceneTest, TheCameraViewTurnsAndGivesTheControlsBack) {
  gui().cameraPanel->set_active(true);
  gui().Parentcamera->set_active(true);
  frames(1);
  click("Canvas/CameraPanel/NextButton");
  EXPECT_EQ(gui().currentcamindex, 1);
  EXPECT_TRUE(gui().All_Camera[1]->active_self());
  click("Canvas/CameraPanel/BackButton");
  EXPECT_FALSE(gui().cameraPanel->active_self());
  EXPECT_FALSE(gui().Parentcamera->active_self());
  EXPECT_EQ(gui().MobileControls->alpha(), 1);
}

// What a tap at the centre of a UI object reached: the button that took the click, or
// null when none did.
const Component* tap_receiver(Engine& engine, const std::string& path) {
  const GameObject* target = engine.find_path(path);
  if (!target) return nullptr;
  const Vec2 point = target->get_component<RectTransform>()->screen_center();
  Input& in = input_of(engine);
  in.mouse_down(point);
  in.mouse_up(point);
  engine.frame(1.0f / 60);
  const auto* release = ui_of(engine).events().last_release(kMousePointer);
  return release && release->clicked ? release->click_receiver.get() : nullptr;
}

bool out_of_sight(Engine& engine, const std::string& path) {
  return group_effects_at(*engine.find_path(path)).transparent != nullptr;
}

// The camera room's door opens the views as the HUD panel is switched in again; the HUD
// under them must stay out of sight and out of reach however often that happens, come
// back on Back, and go again on the next look.
TEST_F(HudRealSceneTest, TheHudUnderTheCameraViewsIsHiddenAndTakesNoTapsUntilBack) {
  const std::vector<std::string> hud = {kHud + "PauseButton", kHud + "CrouchButton",
                                        kHud + "AttackButton", kHud + "Joystick",
                                        "Canvas/Inventory"};
  for (int look = 1; look <= 2; ++look) {
    SCOPED_TRACE("look " + std::to_string(look));
    gui().cameraPanel->set_active(true);
    gui().Parentcamera->set_active(true);
    frames(1);
    gui().setuipanel(12);
    frames(1);
    for (const std::string& path : hud) EXPECT_TRUE(out_of_sight(*engine, path)) << path;
    const Component* pause = engine->find_path(kHud + "PauseButton")->get_component<Button>();
    EXPECT_NE(tap_receiver(*engine, kHud + "PauseButton"), pause);
    EXPECT_NE(tap_receiver(*engine, kHud + "CrouchButton"),
              engine->find_path(kHud + "CrouchButton")->get_component<Button>());
    EXPECT_EQ(shown_panels(), std::vector<int>{12}) << "a tap through the views paused";

    // A major hint that comes up meanwhile waits for the views to close.
    gui().GiveMajorhints("The guard turns at the stairs");
    frames(1);
    EXPECT_FALSE(shown("Canvas/MajorHint"));

    click("Canvas/CameraPanel/BackButton");
    EXPECT_FALSE(gui().cameraPanel->active_self());
    for (const std::string& path : hud) EXPECT_FALSE(out_of_sight(*engine, path)) << path;
    EXPECT_TRUE(shown("Canvas/MajorHint"));
    click("Canvas/MajorHint/OkButton");
    click(kHud + "PauseButton");
    EXPECT_EQ(shown_panels(), std::vector<int>{5});
    click("Canvas/PausePanel/ResumeButton");
    ASSERT_EQ(shown_panels(), std::vector<int>{12});
  }
}

TEST_F(HudRealSceneTest, TheYardConversationLogsTheAnswersGiven) {
  open_mission(2);
  gui().DialogeSystem();
  click("Canvas/ConversationPanel/NextButton");
  click("Canvas/ConversationPanel/Choice0");
  int first = 0;
  for (const auto& e : log::capture())
    if (e.text == "Choosed 1") ++first;
  EXPECT_EQ(first, 1);
}

}  // namespace
}  // namespace gallows::testing
