/*
 * Checks how the main menu chooses between its introduction and the plain menu, and how a rewarded
 * video moves the introduction on. The fixture builds the scene in code, with or without an ad
 * manager, and hands the pieces to the manager under test. The choice rests on a stored preference
 * that is written when the introduction starts, so opening the menu twice within one test gives
 * different results. The advert tests either set the reward flag by hand or go through the advert
 * simulation, then look at which timeline part is on and how often the switch was logged.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ads/ads_calls.h"
#include "ads/ads_manager.h"
#include "cutscenes/cutscene_fixture.h"
#include "cutscenes/main_menu_timeline_manager.h"
#include "platform/packages/ads/ad_simulation.h"

namespace gallows::testing {
namespace {

class MainMenuTimelineTest : public CutsceneTest {
 protected:
  ~MainMenuTimelineTest() override {
    // Statics and the ad service are not tied to one engine, so they are put back for the next
    // test.
    MainMenuTimelineManager::instance = nullptr;
    AdsManager::Instance = nullptr;
    AdsManager::isNetConnected = false;
    AdsManager::bannerisloaded = false;
    game::ads::set_service(nullptr);
  }

  // The menu scene's introduction and menu timelines, as the scene file lays them out:
  // everything starts switched on and the manager sorts it out.
  void open_menu(bool with_ads = false) {
    load_scene("MainMenu", 0, [&] {
      // Without adverts the ads pointer is left untouched, so only tests that pass true may use
      // it.
      if (with_ads) {
        ads = engine.create_object("AdsManager")->add_component<AdsManager>();
        ads->admobRewardedVideoId = "rewarded-unit";
      }
      bus = engine.create_object("PrisonBus");
      main_scene = timeline_object("TimelineMainScene");
      start_part = engine.create_object("Start", &main_scene->transform());
      main_part = engine.create_object("Main", &main_scene->transform());
      main_part->set_active(false);
      menu_scene = timeline_object("TimelineMenuScene");
      no_connection = engine.create_object("NoConnection");
      no_connection->set_active(false);
      // Created last, when the timeline objects it has to be given already exist.
      manager = engine.create_object("Timelines")->add_component<MainMenuTimelineManager>();
      manager->PrisonBus = bus;
      manager->TimelineMainScene = main_scene;
      manager->TimelineMenuScene = menu_scene;
      manager->startTimeLine = start_part;
      manager->mainTimeLine = main_part;
      manager->noConnection = no_connection;
    });
  }

  bool intro_plays() const { return bus->active_self() && main_scene->active_self(); }

  // Each open_menu call points these at the new scene's objects; pointers saved from an earlier
  // call must not be used afterwards.
  MainMenuTimelineManager* manager = nullptr;
  AdsManager* ads = nullptr;
  GameObject* bus = nullptr;
  GameObject* main_scene = nullptr;
  GameObject* start_part = nullptr;
  GameObject* main_part = nullptr;
  GameObject* menu_scene = nullptr;
  GameObject* no_connection = nullptr;
};

TEST_F(MainMenuTimelineTest, TheIntroductionPlaysUntilItHasStartedOnce) {
  const struct {
    std::optional<int> stored;
    // A missing key counts as 0 and plays the introduction; both 1 and 5 suppress it.
    bool intro;
  } cases[] = {{std::nullopt, true}, {0, true}, {1, false}, {5, false}};
  for (const auto& c : cases) {
    if (c.stored) {
      engine.prefs().set_int("PlayOnceAnimation", *c.stored);
    } else {
      // The preference carries over from one menu scene to the next, so the missing case needs the
      // key removed.
      engine.prefs().delete_key("PlayOnceAnimation");
    }
    open_menu();
    EXPECT_EQ(intro_plays(), c.intro);
    EXPECT_EQ(menu_scene->active_self(), !c.intro);
    EXPECT_EQ(director(main_scene).is_playing(), c.intro);
    // Playing writes 1, but a value that suppressed the introduction is left alone: 5 stays 5.
    EXPECT_EQ(engine.prefs().get_int("PlayOnceAnimation"), c.intro ? 1 : *c.stored);
    EXPECT_EQ(MainMenuTimelineManager::instance.get(), manager);
  }
}

TEST_F(MainMenuTimelineTest, ASecondVisitShowsOnlyTheMenuScene) {
  open_menu();
  ASSERT_TRUE(intro_plays());
  // Nothing is reset in between, so the value written by the first visit decides the second.
  open_menu();
  EXPECT_FALSE(intro_plays());
  EXPECT_TRUE(menu_scene->active_self());
}

TEST_F(MainMenuTimelineTest, SetMainTimelineTwiceLeavesTheMainPartOnAndLogsTwice) {
  engine.prefs().delete_key("PlayOnceAnimation");
  open_menu();
  manager->SetMainTimeline();
  // The second call finds the parts already switched and must not toggle them back, though it logs
  // again.
  manager->SetMainTimeline();
  EXPECT_FALSE(start_part->active_self());
  EXPECT_TRUE(main_part->active_self());
  EXPECT_EQ(engine.prefs().get_int("PlayOnceAnimation"), 1);
  EXPECT_EQ(logged(LogLevel::kInfo, "showRewarded"), 2);
}

// Whichever screen asked for the video, a completed one moves the introduction on.
TEST_F(MainMenuTimelineTest, AnyCompletedRewardIsPickedUpOnTheNextFrame) {
  open_menu(true);
  // ShowVideoNew sets "Skipvideo" instead; the different value shows that the manager reacts to
  // the flag alone.
  ads->videoState = "SkipPanel";
  ads->rewardComplete = true;
  frames(1);
  EXPECT_FALSE(ads->rewardComplete);
  EXPECT_TRUE(main_part->active_self());
  EXPECT_FALSE(start_part->active_self());
  EXPECT_EQ(logged(LogLevel::kInfo, "showRewarded"), 1);
  frames(3);
  // The flag is cleared when it is handled, so later frames do not repeat the switch.
  EXPECT_EQ(logged(LogLevel::kInfo, "showRewarded"), 1);
}

TEST_F(MainMenuTimelineTest, WithoutAVideoTheSkipButtonShowsNoConnection) {
  open_menu(true);
  manager->ShowVideoNew();  // nothing has loaded yet
  EXPECT_EQ(ads->videoState, "Skipvideo");
  EXPECT_TRUE(no_connection->active_self());
  // A video that could not be shown must not count as watched, so the opening part stays on.
  EXPECT_TRUE(start_part->active_self());
  EXPECT_FALSE(ads::AdSimulation::of(engine).advert_showing());
}

TEST_F(MainMenuTimelineTest, WithoutAnAdManagerTheSkipButtonShowsNoConnection) {
  open_menu(false);
  manager->ShowVideoNew();
  // A missing ad manager leads to the same panel as a missing video, with a warning added.
  EXPECT_TRUE(no_connection->active_self());
  EXPECT_EQ(logged(LogLevel::kWarning, "no ad manager"), 1);
}

TEST_F(MainMenuTimelineTest, WatchingTheRewardedVideoSkipsTheOpening) {
  // With the key gone the introduction is sure to play, so there is an opening to skip.
  engine.prefs().delete_key("PlayOnceAnimation");
  open_menu(true);
  frames(180);  // the repeating loader's first request answers well within three seconds
  // The pointer is tested first because the advert object may not exist; later steps make sense
  // only with a loaded video.
  ASSERT_TRUE(ads->rewardBasedVideoAd && ads->rewardBasedVideoAd->is_loaded());
  manager->ShowVideoNew();
  auto& simulation = ads::AdSimulation::of(engine);
  ASSERT_TRUE(simulation.advert_showing());
  EXPECT_FALSE(no_connection->active_self());
  EXPECT_EQ(simulation.act(ads::AdAction::kFinish), "");
  frames(30);
  // Once by the ad manager's hand-over, once by this manager's own check of the flag.
  EXPECT_EQ(logged(LogLevel::kInfo, "showRewarded"), 2);
  EXPECT_FALSE(ads->rewardComplete);
  EXPECT_FALSE(start_part->active_self());
  EXPECT_TRUE(main_part->active_self());
}

}  // namespace
}  // namespace gallows::testing
