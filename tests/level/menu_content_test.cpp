/*
 * Starts the shipped main menu in an engine of its own and checks what a player meets there: the
 * introduction on a first start, the menu scene on a later one, the video that skips the opening,
 * and the level selection. Each test calls open_menu first, because it builds the engine that the
 * rest drives. The test then lets time run, clicks objects by path, and reads back active objects
 * and saved preferences.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "flow/real_scenes_fixture.h"
#include "platform/packages/ads/ad_simulation.h"

namespace gallows::testing {
namespace {

constexpr const char* kMainScene = "MenuTimelines/TimelineMainScene";
constexpr const char* kOpening = "MenuTimelines/TimelineMainScene/StartTimeLine";
constexpr const char* kMainPart = "MenuTimelines/TimelineMainScene/MainTimeLine";
constexpr const char* kMenuScene = "MenuTimelines/TimelineMenuScene";

// The game's own "MainMenu" from assets/, with adverts that fill at once.
class MenuContentTest : public RealScenesTest {
 protected:
  void open_menu(const std::function<void(Engine&)>& before = {}) {
    // The old engine is gone before a new one is made over the same data_dir. What one run saved
    // is there for the next, so the first test can call this twice and see a second start.
    engine.reset();
    const char* env = std::getenv("GALLOWS_ASSETS");
    const std::filesystem::path assets =
        env ? std::filesystem::path(env) : std::filesystem::path(GALLOWS_SOURCE_DIR) / "assets";
    engine = std::make_unique<Engine>(EngineOptions{assets, data_dir});
    ads::AdSimulation& adverts = ads::AdSimulation::of(*engine);
    ads::AdSimulationSettings quick = adverts.settings();
    quick.latency = 0.1;
    quick.length = 1;
    adverts.set_settings(quick);
    // Runs between engine and scene: late enough to override the quick advert settings, early
    // enough for the scene's start to see its preferences.
    if (before) before(*engine);
    ASSERT_TRUE(engine->scenes().load("MainMenu"));
    frames(1);
  }
  bool active(const std::string& path) {
    GameObject* found = engine->find_path(path);
    // A missing object fails here; otherwise a misspelt path would satisfy
    // EXPECT_FALSE(active(...)).
    EXPECT_NE(found, nullptr) << path;
    return found && found->active_self();
  }
};

TEST_F(MenuContentTest, TheIntroductionPlaysOnceAndTheMenuSceneAfterwards) {
  open_menu();
  EXPECT_TRUE(active(kMainScene));
  EXPECT_TRUE(active("MenuTimelines/PrisonBus"));
  EXPECT_FALSE(active(kMenuScene));
  EXPECT_EQ(pref("PlayOnceAnimation"), 1);
  EXPECT_FALSE(active(kMainPart));
  // Unskipped, the opening hands over to the main part as it ends.
  run_seconds(10.1);
  EXPECT_TRUE(active(kMainPart));

  open_menu();
  EXPECT_FALSE(active(kMainScene));
  EXPECT_FALSE(active("MenuTimelines/PrisonBus"));
  EXPECT_TRUE(active(kMenuScene));
}

TEST_F(MenuContentTest, AWatchedVideoSkipsTheOpening) {
  open_menu();
  run_seconds(2);  // the networks start up and load their adverts
  click("Canvas/OpeningPanel/Introduction/SkipVideoButton");
  ads::AdSimulation& adverts = ads::AdSimulation::of(*engine);
  ASSERT_TRUE(adverts.advert_showing());
  // The limit of 600 frames keeps an advert that never ends from hanging the test.
  for (int i = 0; i < 600 && adverts.advert_showing(); ++i) frames(1);
  frames(2);
  EXPECT_FALSE(active(kOpening));
  EXPECT_TRUE(active(kMainPart));
  EXPECT_FALSE(active("MenuTimelines/NoConnection"));
}

TEST_F(MenuContentTest, WithoutAVideoTheSkipSaysSoAndTheOpeningGoesOn) {
  open_menu([](Engine& e) {
    ads::AdSimulation& adverts = ads::AdSimulation::of(e);
    ads::AdSimulationSettings none = adverts.settings();
    none.fill = 0;
    adverts.set_settings(none);
  });
  run_seconds(2);
  click("Canvas/OpeningPanel/Introduction/SkipVideoButton");
  EXPECT_TRUE(active("MenuTimelines/NoConnection"));
  EXPECT_TRUE(active(kOpening));
  EXPECT_FALSE(active(kMainPart));
}

TEST_F(MenuContentTest, TheLevelSelectionOffersTheFirstLevelSkip) {
  open_menu([](Engine& e) {
    e.prefs().set_int("GotoMainMenu", 1);
    // A first start leaves this at 1, so setting it beforehand makes this start count as a later
    // one.
    e.prefs().set_int("PlayOnceAnimation", 1);
  });
  ASSERT_EQ(shown_panels(), std::vector<int>{2});
  EXPECT_FALSE(button_usable("Canvas/LevelSelectPanel/LevelPanel0/LevelButton1"));
  click("Canvas/LevelSelectPanel/BottomPanel/FirstLevelSkipButton");
  EXPECT_EQ(pref("unlockLevel"), 1);
  EXPECT_EQ(pref("IfFistTime"), 3);
  EXPECT_TRUE(button_usable("Canvas/LevelSelectPanel/LevelPanel0/LevelButton1"));
}

}  // namespace
}  // namespace gallows::testing
