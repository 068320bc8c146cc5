#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/ads_manager.h"
#include "flow/hud_fixture.h"
#include "platform/packages/ads/ad_simulation.h"
#include "progress/pattren_match.h"

namespace gallows::testing {
namespace {

const Vec3 kCaught{-40, 0, 12};

class HudSaveMeTest : public HudTest {
 protected:
  // A level with its clock and missions, the player caught far from everything.
  void play(int level, int sub_level, float seconds = 600) {
    build_hud_level(level, sub_level);
    add_level_manager(seconds);
    add_mission_manager();
    frames(1);  // the managers start; the player is at his mission's spawn point
    player->transform().set_position(kCaught);
    player_health->currentHealth = 40;
    engine.prefs().set_int("TotalCoin", 700);
  }
  GameObject* checkpoint(const std::string& name, const Vec3& at) {
    GameObject* o = engine.create_object(name);
    o->transform().set_position(at);
    return o;
  }
  int coins() { return engine.prefs().get_int("TotalCoin"); }
  Vec3 player_at() { return player->transform().position(); }
};

TEST_F(HudSaveMeTest, TheOfferShowsBothChoicesAndTheVideoChoiceIsRemembered) {
  play(2, 4);
  gui->Saveme();
  EXPECT_TRUE(gui->Watchrewarded->active_self());
  EXPECT_TRUE(gui->BribetheGuard->active_self());
  gui->WatchRewardedvidio();
  EXPECT_EQ(engine.prefs().get_int("SaveByVideio"), 1);
  EXPECT_EQ(gui->TotalCashdisplay->text, "700");
  EXPECT_EQ(coins(), 700);
  EXPECT_EQ(player_at(), kCaught);
}

TEST_F(HudSaveMeTest, ABribeCostsFiveHundredAndOnlyAboveThem) {
  struct Case {
    int held;
    bool bribed;
    int left;
  };
  for (const Case c : {Case{500, false, 500}, Case{501, true, 1}, Case{2000, true, 1500}}) {
    play(2, 4);
    Pattren_match::LastcheckPosition = &checkpoint("Checkpoint", {7, 0, 3})->transform();
    engine.prefs().set_int("TotalCoin", c.held);
    gui->busted();
    gui->Saveme();
    engine.set_time_scale(0);
    gui->BribeGuard();
    EXPECT_EQ(coins(), c.left) << c.held;
    EXPECT_EQ(player_at(), c.bribed ? Vec3(7, 0, 3) : kCaught) << c.held;
    EXPECT_EQ(player_health->currentHealth, c.bribed ? 300 : 40) << c.held;
    EXPECT_EQ(shown_panels(), std::vector<int>{c.bribed ? 12 : 14}) << c.held;
    EXPECT_EQ(engine.time().time_scale, c.bribed ? 1 : 0) << c.held;
    EXPECT_EQ(gui->BribetheGuard->active_self(), !c.bribed) << c.held;
    EXPECT_EQ(gui->Watchrewarded->active_self(), !c.bribed) << c.held;
  }
}

TEST_F(HudSaveMeTest, TheLatestCheckpointLeftIsWhereTheBribeBringsThePlayer) {
  play(2, 4);
  GameObject* first = checkpoint("First", {1, 0, 1});
  GameObject* second = checkpoint("Second", {2, 0, 2});
  Pattren_match::LastcheckPosition = &first->transform();
  Pattren_match::LastcheckPosition = &second->transform();
  second->transform().set_position({2, 1, 9});  // a reference, not a copy of the place
  gui->BribeGuard();
  EXPECT_EQ(player_at(), Vec3(2, 1, 9));
}

TEST_F(HudSaveMeTest, ABribeAfterATimeOutRestartsTheClockAtHalfAnEntry) {
  play(3, 7, 3);
  level_manager->Level_Time[2] = 181;
  run_seconds(3.1);
  ASSERT_TRUE(level_manager->Levelfailed);
  run_seconds(3);  // the failed panel is up and time stands still
  ASSERT_EQ(engine.time().time_scale, 0);
  sound->AlaramSound->Play();  // a camera that saw him is still ringing
  gui->BribeGuard();
  EXPECT_EQ(level_manager->Total_level_time, 90);
  EXPECT_EQ(level_manager->current_level_time, 90);
  EXPECT_FALSE(sound->AlaramSound->is_playing());
  EXPECT_EQ(coins(), 200);
  // The clock runs again from there.
  run_seconds(10.5);
  EXPECT_NEAR(level_manager->current_level_time, 79.5, 0.1);
  EXPECT_EQ(gui->LevelTime->text, "1:19");
}

TEST_F(HudSaveMeTest, ABribeWithTimeLeftLeavesTheClockAlone) {
  play(3, 7, 120);
  gui->busted();
  run_seconds(2);
  const float left = level_manager->current_level_time;
  gui->BribeGuard();
  EXPECT_EQ(level_manager->current_level_time, left);
  EXPECT_EQ(level_manager->Total_level_time, 120);
}

TEST_F(HudSaveMeTest, ThePaidForFailureDoesNotStopTheGameOnceItGoesOn) {
  // Timed out: the failed panel and the busted sequence are both on their way.
  play(3, 7, 1);
  run_seconds(1.1);
  run_seconds(2);  // the busted sequence has failed again, its failed panel is pending
  gui->BribeGuard();
  run_seconds(5);
  EXPECT_EQ(engine.time().time_scale, 1);
  EXPECT_EQ(shown_panels(), std::vector<int>{12});
}

TEST_F(HudSaveMeTest, WithoutACheckpointInThisSceneTheBribeReturnsToTheMissionStart) {
  struct Case {
    const char* what;
    int sub_level;
    bool earlier_scene_checkpoint;
    Vec3 back_at;
  };
  const Case cases[] = {
      {"no checkpoint yet, slot 0", 4, false, {100, 0, 5}},
      {"no checkpoint yet, slot 2", 6, false, {300, 0, 5}},
      {"the last checkpoint was in the scene before", 5, true, {200, 0, 5}},
  };
  for (const Case& c : cases) {
    if (c.earlier_scene_checkpoint) {
      build_level();  // a scene whose checkpoint the player left before this one
      Pattren_match::LastcheckPosition = &engine.create_object("Gone")->transform();
    }
    play(2, c.sub_level);
    gui->BribeGuard();
    EXPECT_EQ(player_at(), c.back_at) << c.what;
    EXPECT_EQ(coins(), 200) << c.what;
    EXPECT_EQ(player_health->currentHealth, 300) << c.what;
    EXPECT_EQ(shown_panels(), std::vector<int>{12}) << c.what;
  }
}

TEST_F(HudSaveMeTest, WithNowhereToReturnToTheBribeTakesNothing) {
  play(2, 4);
  SubLevelMissionManager::instance->PlayerSpawnPoint.clear();
  gui->busted();
  gui->BribeGuard();
  EXPECT_EQ(coins(), 700);
  EXPECT_EQ(player_at(), kCaught);
  EXPECT_EQ(shown_panels(), std::vector<int>{14});
  EXPECT_EQ(logged(LogLevel::kError, "no coins are taken"), 1);
}

// "Watch a video" with the real ad manager over the simulated video network, after a
// time-out has failed the level and stopped time.
class HudSaveMeVideoTest : public HudSaveMeTest {
 protected:
  ~HudSaveMeVideoTest() override {
    AdsManager::Instance = nullptr;
    AdsManager::isNetConnected = false;
    AdsManager::bannerisloaded = false;
  }

  void timed_out_with_offer(bool with_ads) {
    play(3, 7, 3);
    level_manager->Level_Time[2] = 181;
    gui->savemeText = engine.create_object("SaveMeMessage")->add_component<Text>();
    Pattren_match::LastcheckPosition = &checkpoint("Checkpoint", {7, 0, 3})->transform();
    if (with_ads) {
      ads::AdSimulation& sim = ads::AdSimulation::of(engine);
      ads::AdSimulationSettings settings = sim.settings();
      settings.latency = 0.1;
      settings.length = 1.0;
      sim.set_settings(settings);
      AdsManager* ads = engine.create_object("AdsManager")->add_component<AdsManager>();
      ads->UnityAdId = "game-1";
    }
    run_seconds(6.2);  // timed out, failed, and time stands still
    ASSERT_EQ(shown_panels(), std::vector<int>{4});
    ASSERT_EQ(engine.time().time_scale, 0);
    gui->Saveme();
  }

  // Plays the advert that is up to its end, or ends it early, and lets its outcome arrive.
  void watch(std::optional<ads::AdAction> ending) {
    ads::AdSimulation& sim = ads::AdSimulation::of(engine);
    ASSERT_TRUE(sim.advert_showing());
    if (ending) {
      ASSERT_EQ(sim.act(*ending), "");
    }
    for (int i = 0; i < 600 && sim.advert_showing(); ++i) engine.frame(kFrame);
    ASSERT_FALSE(sim.advert_showing());
    run_seconds(0.5);
  }

  void expect_offer_as_it_was(const std::string& message) {
    EXPECT_EQ(shown_panels(), std::vector<int>{4});
    EXPECT_EQ(engine.time().time_scale, 0);
    EXPECT_TRUE(gui->Watchrewarded->active_self());
    EXPECT_TRUE(gui->BribetheGuard->active_self());
    EXPECT_EQ(player_at(), kCaught);
    EXPECT_EQ(coins(), 700);
    EXPECT_EQ(gui->savemeText->text, message);
  }
};

TEST_F(HudSaveMeVideoTest, AWatchedVideoRevivesAsTheBribeDoesWithoutTakingCoins) {
  timed_out_with_offer(true);
  gui->WatchRewardedvidio();
  watch(std::nullopt);
  EXPECT_EQ(coins(), 700);
  EXPECT_EQ(player_at(), Vec3(7, 0, 3));
  EXPECT_EQ(player_health->currentHealth, 300);
  EXPECT_EQ(shown_panels(), std::vector<int>{12});
  EXPECT_EQ(engine.time().time_scale, 1);
  EXPECT_FALSE(gui->Watchrewarded->active_self());
  EXPECT_FALSE(gui->BribetheGuard->active_self());
  EXPECT_NEAR(level_manager->current_level_time, 90, 0.6);
  EXPECT_EQ(engine.prefs().get_int("SaveByVideio"), 1);
  // The failure that was on its way does not come back.
  run_seconds(5);
  EXPECT_EQ(shown_panels(), std::vector<int>{12});
}

TEST_F(HudSaveMeVideoTest, NoVideoOrASkippedOneLeavesTheOfferAsItWasWithAMessage) {
  timed_out_with_offer(false);
  gui->WatchRewardedvidio();
  expect_offer_as_it_was("No video to watch just now. Try again in a moment.");

  timed_out_with_offer(true);
  gui->WatchRewardedvidio();
  watch(ads::AdAction::kSkip);
  expect_offer_as_it_was("The video was not watched to the end.");
  // A later reward handed to this screen saves no one it was not asked for.
  gui->SaveMeAfterRewardVideo();
  expect_offer_as_it_was("The video was not watched to the end.");
}

}  // namespace
}  // namespace gallows::testing
