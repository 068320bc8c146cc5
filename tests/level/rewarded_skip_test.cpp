#include <gtest/gtest.h>

#include "ads/ads_manager.h"
#include "level/level_fixture.h"
#include "platform/packages/ads/ad_simulation.h"

namespace gallows::testing {
namespace {

// The skip button with the real ad manager over the simulated video network: the video
// plays, finishes, and its reward reaches the level manager both through the ad manager's
// hand-over and through `rewardComplete` on the next frame step.
class RewardedSkipTest : public LevelTest {
 protected:
  ~RewardedSkipTest() override {
    AdsManager::Instance = nullptr;
    AdsManager::isNetConnected = false;
    AdsManager::bannerisloaded = false;
  }

  // An ad manager on the video network only, with its rewarded placement loaded.
  AdsManager& ads_ready() {
    ads::AdSimulation& sim = ads::AdSimulation::of(engine);
    ads::AdSimulationSettings settings = sim.settings();
    settings.latency = 0.1;
    settings.length = 1.0;
    sim.set_settings(settings);
    AdsManager* ads = engine.create_object("AdsManager")->add_component<AdsManager>();
    ads->UnityAdId = "game-1";
    run_seconds(1.5);
    EXPECT_TRUE(sim.video().is_ready(AdsManager::rewardVideoZoneId));
    return *ads;
  }

  void watch_to_the_end() {
    ads::AdSimulation& sim = ads::AdSimulation::of(engine);
    ASSERT_TRUE(sim.advert_showing());
    for (int i = 0; i < 600 && sim.advert_showing(); ++i) engine.frame(kFrame);
    ASSERT_FALSE(sim.advert_showing());
    // The frame after the video delivers its result; one more runs the frame step that
    // sees `rewardComplete`.
    engine.frame(kFrame);
    engine.frame(kFrame);
  }
};

TEST_F(RewardedSkipTest, OneVideoCompletesTheOpenPuzzleExactlyOnce) {
  open_level(2, 5);
  AdsManager& ads = ads_ready();
  open_puzzle(3);
  manager->skipBtnClikced();
  EXPECT_EQ(ads.videoState, "SkipPanel");
  watch_to_the_end();

  EXPECT_EQ(ring(2).completions, 1);
  EXPECT_FALSE(puzzle(2).active_self());
  // Neither the first puzzle of the list nor the coins see the second hand-over.
  EXPECT_EQ(ring(0).completions, 0);
  EXPECT_EQ(coins(), 100);
  EXPECT_FALSE(ads.rewardComplete);
  EXPECT_EQ(panel_logs(11), 1);
}

TEST_F(RewardedSkipTest, WithAVideoReadyNoPanelOpens) {
  open_level(2, 5);
  ads_ready();
  puzzle(7).set_tag("CircleRotatingPuzzel");
  open_puzzle(8);
  manager->skipBtnClikced();
  EXPECT_TRUE(ads::AdSimulation::of(engine).advert_showing());
  for (GameObject* panel : no_video_panels) EXPECT_FALSE(panel->active_self());
  EXPECT_FALSE(LevelTestCheck::Instance->PlayLevelCheck);
}

}  // namespace
}  // namespace gallows::testing
