/*
 * Tests AdsIds, which handles banners, interstitials and rewarded videos, both alone and beside
 * AdsManager. Its unit ids end in -2 and the manager's in -1, so a journal line tells whose unit a
 * call concerned. The tests advance time with frames() and seconds(), use sim.act() to finish or
 * close the showing ad, and count the skips granted to the level through AdTestLevelManager.
 */
#include <string>
#include <vector>

#include "ads/ad_manager_support.h"

namespace gallows::ads_test {
namespace {

class AdsIdsTest : public AdComponentTest {
 protected:
  // Sets ids only; the Use flags are left to a test's setup, which runs afterwards and can also
  // override these ids.
  static void configure_ids(AdsIds& ids) {
    ids.AdmobAppId = "app-2";
    ids.AdmobBannerId = "banner-2";
    ids.AdmobInterstitialId = "inter-2";
    ids.AdmobRewardedVideoId = "rewarded-2";
    ids.UnityAdsId = "game-2";
  }
  // With level true the scene also gets the object that counts skip rewards.
  AdsIds* open_with_ids(const std::function<void(AdsIds&)>& setup, bool level = false) {
    AdsIds* made = nullptr;
    open_scene("Fixture", 5, [&] {
      made = engine.create_object("AdsIds")->add_component<AdsIds>();
      configure_ids(*made);
      setup(*made);
      if (level) engine.create_object("Level")->add_component<AdTestLevelManager>();
    });
    return made;
  }
  // One entry per banner strip in child order, true where the strip is switched on; empty when
  // there is no AdBanners root.
  std::vector<bool> strips_active() {
    std::vector<bool> out;
    if (GameObject* root = engine.find_path("AdBanners"))
      for (int i = 0; i < root->transform().child_count(); ++i)
        out.push_back(root->transform().child(i).game_object().active_self());
    return out;
  }
};

TEST_F(AdsIdsTest, BothBannerFlagsMakeTwoBannersAndHideOnlyTheBottomOne) {
  AdsIds* ids = open_with_ids([](AdsIds& i) {
    i.UseAdmobBannerAtTop = true;
    i.UseAdmobBannerAtBottom = true;
  });
  frames(1);
  EXPECT_EQ(only(journal(), "load banner"),
            (std::vector<std::string>{"call primary load banner banner-2 Top",
                                      "call primary load banner banner-2 Bottom"}));
  seconds(1);
  EXPECT_EQ(strips_active(), (std::vector<bool>{true, true}));
  // There is one bannerView for two banners. The bottom one is loaded second and ends up in it, so
  // HideBanner reaches that one and the top strip stays on.
  ASSERT_NE(ids->bannerView, nullptr);
  EXPECT_EQ(ids->bannerView->position(), ads::AdPosition::kBottom);
  ids->HideBanner();
  EXPECT_EQ(strips_active(), (std::vector<bool>{true, false}));
  EXPECT_EQ(logged_exactly("HideBanner"), 1);
  EXPECT_TRUE(engine.app().never_sleep);
}

// The request at 1 s loads the video and those at 4 and 7 s are ignored. A handler count of one
// after three requests shows that repeats do not subscribe again; otherwise one event would be
// handled several times.
TEST_F(AdsIdsTest, TheRewardedVideoIsRequestedEveryThreeSecondsWithItsHandlersAttachedOnce) {
  AdsIds* ids = open_with_ids([](AdsIds& i) { i.UseAdmobRewardedVideo = true; });
  seconds(7.1);  // requests at 1, 4 and 7 s
  EXPECT_EQ(only(journal(), "load rewarded_video"),
            (std::vector<std::string>{
                "call primary load rewarded_video rewarded-2",
                "call primary load rewarded_video rewarded-2 (ignored: already loaded)",
                "call primary load rewarded_video rewarded-2 (ignored: already loaded)",
            }));
  ASSERT_NE(ids->rewardBasedVideoAd, nullptr);
  EXPECT_EQ(ids->rewardBasedVideoAd->on_loaded.handler_count(), 1u);
  EXPECT_EQ(ids->rewardBasedVideoAd->on_closed.handler_count(), 1u);
  EXPECT_EQ(logged_exactly("HandleRewardedAdLoaded event received"), 1);
}

// The first instance outlives its scene and keeps Instance. The newcomer is gone within two frames
// and makes no initialise call of its own, so the journal over both scenes holds just one.
TEST_F(AdsIdsTest, ASecondOneInALaterSceneRemovesItself) {
  AdsIds* first = open_with_ids([](AdsIds&) {});
  frames(1);
  open_with_ids([](AdsIds&) {});
  frames(2);
  EXPECT_EQ(count_components<AdsIds>(), 1);
  EXPECT_EQ(AdsIds::Instance.get(), first);
  EXPECT_EQ(only(journal(), "call primary initialize").size(), 1u);
}

// A reward from the video network follows videoState and reaches the level as one skip, leaving
// rewardComplete down.
TEST_F(AdsIdsTest, AFinishedVideoRewardGoesToTheScreenWithoutACompletionFlag) {
  AdsIds* ids = open_with_ids([](AdsIds& i) { i.videoState = "SkipPanel"; }, true);
  seconds(1);
  // Nothing here loads placements: the ad manager's loader does that beside it.
  video.load("video");
  video.load("rewardedVideo");
  seconds(1);
  ids->UnityRewardedvideo();
  EXPECT_EQ(only(journal(), " show "), std::vector<std::string>{"call video show rewardedVideo"});
  sim.act(ads::AdAction::kFinish);
  frames(1);
  EXPECT_EQ(AdTestLevelManager::skips, 1);
  EXPECT_FALSE(ids->rewardComplete);
}

// The counterpart of the test above: the same videoState is set, but a reward from the primary
// network raises rewardComplete and grants no skip.
TEST_F(AdsIdsTest, APrimaryRewardOnlyRaisesItsOwnFlag) {
  AdsIds* ids = open_with_ids(
      [](AdsIds& i) {
        i.videoState = "SkipPanel";
        i.UseAdmobRewardedVideo = true;
      },
      true);
  seconds(2);
  ids->UnityRewardedvideo();  // the video network has nothing ready: the primary one shows
  EXPECT_EQ(only(journal(), " show "),
            std::vector<std::string>{"call primary show rewarded_video rewarded-2"});
  sim.act(ads::AdAction::kFinish);
  frames(1);
  EXPECT_TRUE(ids->rewardComplete);
  EXPECT_EQ(AdTestLevelManager::skips, 0);
  EXPECT_EQ(logged_exactly("HandleUserEarnedReward event received... GIve Reward"), 1);
  // About 2 s have passed and the next periodic request is due at 4 s, so this load can only come
  // from the closing video.
  EXPECT_EQ(only(journal(), "load rewarded_video"),
            std::vector<std::string>{"call primary load rewarded_video rewarded-2"})
      << "the close handler asks for the next video";
}

// Both components initialise the primary network, hence two calls, and both handle the same
// video's reward. One finish raises both flags but grants a single skip: AdsIds grants none for a
// primary reward, so it comes from the manager.
TEST_F(AdsIdsTest, BesideTheAdManagerBothHearTheSharedRewardedVideo) {
  AdsIds* ids = nullptr;
  AdsManager* manager = open_menu(
      [](AdsManager& m) {
        configure(m);
        // An empty id keeps the manager off the video network, leaving the primary one to be
        // tested.
        m.UnityAdId = "";
        m.videoState = "SkipPanel";
      },
      [&] {
        ids = engine.create_object("AdsIds")->add_component<AdsIds>();
        configure_ids(*ids);
        ids->UseAdmobRewardedVideo = true;
        engine.create_object("Level")->add_component<AdTestLevelManager>();
      });
  seconds(2);
  EXPECT_EQ(only(journal(), "call primary initialize").size(), 2u);
  manager->ShowRewardedVideoAd(RewardedAdnetwork::AdmobRewardedVideo);
  sim.act(ads::AdAction::kFinish);
  seconds(0.5);
  EXPECT_TRUE(ids->rewardComplete);
  EXPECT_TRUE(manager->rewardComplete);
  EXPECT_EQ(AdTestLevelManager::skips, 1);
}

// The load requested right after the show is ignored because the ad is still showing. The one made
// on closing is accepted, so the next show has an ad to use.
TEST_F(AdsIdsTest, InterstitialsAreLoadedAroundEveryShow) {
  AdsIds* ids = open_with_ids([](AdsIds&) {});
  seconds(1);
  // Drops the startup calls, so the next comparison starts at the show.
  journal();
  ids->ShowAdmobFB();
  EXPECT_EQ(journal(), (std::vector<std::string>{
                           "call primary show interstitial inter-2",
                           "call primary load interstitial inter-2 (ignored: showing)",
                       }));
  sim.act(ads::AdAction::kClose);
  frames(1);
  EXPECT_EQ(logged_exactly("HandleAdClosedINterstital event received"), 1);
  EXPECT_EQ(journal(), (std::vector<std::string>{"event primary closed interstitial inter-2",
                                                 "call primary load interstitial inter-2"}));
}

}  // namespace
}  // namespace gallows::ads_test
