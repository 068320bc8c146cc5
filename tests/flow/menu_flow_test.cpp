#include <gtest/gtest.h>

#include "flow/flow_fixture.h"
#include "platform/data/action_binding.h"

namespace gallows::testing {
namespace {

// Collects the indexes of the usable buttons in ascending order, so a test can compare the whole
// list at once and also notice a button that should have stayed locked. Each entry is
// dereferenced, so the list must hold no empty references.
std::vector<int> interactable(const List<Ref<Button>>& buttons) {
  std::vector<int> usable;
  for (int i = 0; i < buttons.size(); ++i)
    if (buttons[i]->interactable) usable.push_back(i);
  return usable;
}

class MenuFlowTest : public FlowTest {};

TEST_F(MenuFlowTest, AFreshInstallOpensOnTheOpeningPanelWithOnlyTheFirstButtonsUsable) {
  build_menu();
  EXPECT_EQ(shown_panels(), std::vector<int>{12});
  EXPECT_EQ(gui->currentpanel, 12);
  // The main menu was shown first and replaced at once.
  EXPECT_EQ(panel_logs(0), 1);
  EXPECT_EQ(panel_logs(12), 1);
  EXPECT_EQ(interactable(gui->levelButtons), std::vector<int>{0});
  EXPECT_EQ(interactable(gui->SubLevelButton), std::vector<int>{0});
  EXPECT_EQ(gui->TotalCash->text, "0");
  EXPECT_TRUE(Guimanager::Adspenalbol);
  EXPECT_EQ(Guimanager::instance.get(), gui);
  EXPECT_TRUE(engine.app().never_sleep);
}

TEST_F(MenuFlowTest, ReturningFromALevelOpensTheSelectionOnTheRightPart) {
  struct Case {
    int level_screen;
    bool level_list;  // LevelPanel0
  };
  for (const Case c : {Case{0, false}, Case{1, true}}) {
    // This has to be set again for each case, because opening the menu puts it back to 0, as
    // checked below.
    engine.prefs().set_int("GotoMainMenu", 1);
    engine.prefs().set_int("LevelScreen", c.level_screen);
    engine.prefs().set_int("TotalCoin", 1250);
    // The unlock values are the highest usable index, not a count: 2 leaves buttons 0 to 2 usable,
    // and 4 leaves buttons 0 to 4.
    engine.prefs().set_int("unlockLevel", 2);
    engine.prefs().set_int("unlockSubLevel", 4);
    build_menu();
    EXPECT_EQ(shown_panels(), std::vector<int>{2}) << c.level_screen;
    EXPECT_EQ(active(gui->LevelPanel0), c.level_list) << c.level_screen;
    EXPECT_EQ(active(gui->LevelPanel1), !c.level_list) << c.level_screen;
    EXPECT_EQ(engine.prefs().get_int("GotoMainMenu"), 0);
    EXPECT_EQ(gui->TotalCash->text, "1250");
    EXPECT_EQ(interactable(gui->levelButtons), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(interactable(gui->SubLevelButton), (std::vector<int>{0, 1, 2, 3, 4}));
  }
}

TEST_F(MenuFlowTest, MenuActionsShowTheirPanelsAndAskForTheirAdverts) {
  struct Case {
    const char* action;
    int panel;
    std::vector<std::string> ads;
  };
  // The cases share one menu and run in order, each starting from the panel the previous one left.
  // An empty list means that the action must ask for no advert at all.
  const Case cases[] = {
      {"MainMenu", 0, {"banner Top", "interstitial AdmobInterstitial"}},
      {"ShowLevelSelection", 2, {"interstitial AdmobInterstitial"}},
      {"Quit", 8, {"interstitial UnityVideoOrAdmobInterstitial"}},
      {"Setting", 6, {}},
      {"Settingback", 0, {}},
      {"QuitNoButtonAds", 0, {"interstitial AdmobInterstitial"}},
      {"Backads", 0, {"interstitial AdmobInterstitial"}},
      {"SkipAds", 0, {"interstitial AdmobInterstitial"}},
      {"BackBannerAdoff", 0, {}},
  };
  build_menu();
  RecordingAds& ads = add_ads();
  for (const Case& c : cases) {
    // Clears what the previous action asked for, since the comparison below is for the whole list
    // and its order.
    ads.calls.clear();
    // As the menu's buttons call them: by their registered names.
    EXPECT_TRUE(call_action(gui->game_object(), "Guimanager", c.action, {})) << c.action;
    EXPECT_EQ(shown_panels(), std::vector<int>{c.panel}) << c.action;
    EXPECT_EQ(ads.calls, c.ads) << c.action;
  }
}

TEST_F(MenuFlowTest, PlayGoesToTheTutorialUntilItIsDone) {
  use_stand_in_build_list();
  build_menu();
  RecordingAds& ads = add_ads();
  gui->Play();
  EXPECT_EQ(ads.calls,
            (std::vector<std::string>{"banner Bottom", "interstitial AdmobInterstitial"}));
  EXPECT_EQ(shown_panels(), std::vector<int>{9});
  // The loading panel shows at once, but the scene changes only after the load has advanced over
  // several frames.
  frames(20);
  EXPECT_EQ(engine.scenes().active_scene_name(), "Tutorial");

  engine.prefs().set_int("TutorialDone", 1);
  build_menu();
  gui->Play();
  EXPECT_EQ(shown_panels(), std::vector<int>{2});
  // With the tutorial done, the same action must stop at the level selection and leave no load
  // waiting.
  EXPECT_FALSE(engine.scenes().load_pending());
}

TEST_F(MenuFlowTest, WithoutAnAdManagerNavigationStillHappens) {
  use_stand_in_build_list();
  build_menu();
  gui->Play();
  EXPECT_TRUE(engine.scenes().load_pending());
  EXPECT_EQ(logged(LogLevel::kError, ""), 0);
  frames(20);
  EXPECT_EQ(engine.scenes().active_scene_name(), "Tutorial");
}

TEST_F(MenuFlowTest, TheTutorialsEndIsKeptAndTheMenuReopens) {
  use_stand_in_build_list();
  build_level(2, "Tutorial");
  gui->TutorialDone();
  EXPECT_EQ(engine.prefs().get_int("TutorialDone"), 1);
  frames(20);
  EXPECT_EQ(engine.scenes().active_scene_name(), "MainMenu");
}

TEST_F(MenuFlowTest, ChoosingTheIntroOnlyWarnsAndStillAsksForAnAdvert) {
  use_stand_in_build_list();
  build_menu();
  RecordingAds& ads = add_ads();
  // Any level other than 0 would do. It shows that choosing the intro leaves the saved level alone
  // until PlayAgain confirms the choice and writes 0.
  engine.prefs().set_int("CurrentLevel", 4);
  gui->SelectLevel(0);
  EXPECT_TRUE(active(gui->WarningPanel));
  EXPECT_FALSE(engine.scenes().load_pending());
  EXPECT_EQ(engine.prefs().get_int("CurrentLevel"), 4);
  EXPECT_EQ(ads.calls, std::vector<std::string>{"interstitial AdmobInterstitial"});

  gui->PlayAgain();
  EXPECT_EQ(engine.prefs().get_int("CurrentLevel"), 0);
  frames(20);
  EXPECT_EQ(engine.scenes().active_scene_name(), "GamePlay1");
}

TEST_F(MenuFlowTest, ASubLevelButtonChoosesItsMissionAndDay) {
  use_stand_in_build_list();
  build_menu();
  // The argument counts from 1 while the list counts from 0, so 3 switches on entry 2 and the
  // others go off.
  gui->SublevelNavigate(3);
  for (int i = 0; i < gui->SubLevels.size(); ++i) EXPECT_EQ(active(gui->SubLevels[i]), i == 2) << i;
  // The mission is stored first, because SelectLevel then begins the load and the gameplay scene
  // reads both values when it starts.
  gui->SublevelSelect(8);
  gui->SelectLevel(3);
  EXPECT_FALSE(active(gui->Bottompanel));
  EXPECT_EQ(engine.prefs().get_int("CurrentSubLevel"), 8);
  EXPECT_EQ(engine.prefs().get_int("CurrentLevel"), 3);
  EXPECT_EQ(shown_panels(), std::vector<int>{9});
  frames(20);
  EXPECT_EQ(engine.scenes().active_scene_name(), "GamePlay1");
}

TEST_F(MenuFlowTest, HighlightsAndPagesShowOneEntry) {
  build_menu();
  gui->Tihtih(1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(active(gui->ButtonsCheck[i]), i == 1);
  // Opens panel 5 on top of the current one without replacing it, so two panels are visible and
  // currentpanel stays at 12.
  gui->setAnother(5);
  EXPECT_EQ(shown_panels(), (std::vector<int>{5, 12}));
  EXPECT_EQ(gui->currentpanel, 12);
  gui->DescriptionOff();
  EXPECT_FALSE(active(gui->DescriptionPanel));
}

TEST_F(MenuFlowTest, ExternalPagesAndQuittingGoThroughTheApplication) {
  build_menu();
  gui->More();
  gui->Rateus();
  gui->PrivacyPolicy();
  // The application object keeps the requested pages in call order, so the test needs no browser.
  EXPECT_EQ(engine.app().opened_addresses,
            (std::vector<std::string>{"https://example.org/more", "https://example.org/rate",
                                      "https://example.org/privacy"}));
  EXPECT_FALSE(engine.app().quit_requested);
  gui->YesQuit();
  EXPECT_TRUE(engine.app().quit_requested);
}

// Writes down the loading text at the end of every frame's steps, before the new scene
// replaces the menu.
class LoadingWatcher : public Component {
 public:
  // Borrowed from the test, which must keep the vector alive for as long as the watcher still gets
  // frames. Both fields must be set before the first frame, as neither is checked for null.
  std::vector<std::string>* seen = nullptr;
  Ref<Text> watched;
  void late_update() override { seen->push_back(watched->text); }
};

TEST_F(MenuFlowTest, LoadingShowsTheProgressAsAWholePercentage) {
  struct Case {
    float step;
    std::vector<std::string> shown;
  };
  // The expected texts fit a load that counts as complete at 0.9, with the share rounded to the
  // nearest whole number. A step of 0.45 gives 0.45 / 0.9 = 50%, and with steps of 0.1 the fifth
  // gives 0.5 / 0.9 = 55.6, shown as 56%, where cutting off the fraction would show 55%.
  const Case cases[] = {
      {0.45f, {"0%", "50%", "100%"}},
      {0.1f, {"0%", "11%", "22%", "33%", "44%", "56%", "67%", "78%", "89%", "100%"}},
  };
  for (const Case& c : cases) {
    use_stand_in_build_list();
    build_menu();
    std::vector<std::string> seen;
    auto* watcher = engine.create_object("Watcher")->add_component<LoadingWatcher>();
    watcher->seen = &seen;
    watcher->watched = gui->LoadingText;
    // Set before the load begins, so that every step of it has this size.
    engine.scenes().async_step_per_frame = c.step;
    gui->LoadTutorialScene();
    EXPECT_EQ(gui->LoadingText->text, "0%");
    frames(20);
    ASSERT_EQ(engine.scenes().active_scene_name(), "Tutorial");
    EXPECT_EQ(seen, c.shown) << c.step;
  }
}

}  // namespace
}  // namespace gallows::testing
