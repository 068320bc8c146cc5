#include <ostream>
#include <string>
#include <vector>

#include "ads/ad_manager_support.h"
#include "platform/data/action_binding.h"

namespace gallows::ads_test {
namespace {

constexpr const char* kShowsVideo = "call video show video";
constexpr const char* kShowsRewardedVideo = "call video show rewardedVideo";
constexpr const char* kShowsInterstitial = "call primary show interstitial inter-1";
constexpr const char* kShowsPrimaryReward = "call primary show rewarded_video rewarded-1";

class AdsManagerShow : public AdComponentTest {
 protected:
  // A manager whose adverts are loaded on the networks asked for, and not on the others.
  AdsManager* ready(bool video, bool primary) {
    // This setup takes the place of the default one, so it has to call configure() itself, and
    // before the ids are blanked. It runs while activation is suspended, so the manager's start-up
    // hooks already see the final ids.
    AdsManager* manager = open_menu([&](AdsManager& m) {
      configure(m);
      if (!video) m.UnityAdId = "";
      if (!primary) m.admobInterstitialId = m.admobRewardedVideoId = "";
    });
    seconds(2);
    // Throws away the start-up and load traffic, so that callers see only what their own calls
    // cause.
    journal();
    return manager;
  }
  std::vector<std::string> shows() { return only(journal(), " show "); }
};

struct InterstitialCase {
  InterstitialAdnetwork network;
  bool video_ready;
  bool interstitial_loaded;
  const char* shows;  // "" for nothing
};

void PrintTo(const InterstitialCase& c, std::ostream* os) {
  *os << "network " << static_cast<int>(c.network) << ", video ready " << c.video_ready
      << ", interstitial loaded " << c.interstitial_loaded;
}

class InterstitialChoice : public AdsManagerShow,
                           public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(InterstitialChoice, ShowsFromTheNetworkTheChoiceNames) {
  const InterstitialCase& c = GetParam();
  ready(c.video_ready, c.interstitial_loaded)->ShowInterstitialAd(c.network);
  // A row that expects no advert becomes an empty list, not a list holding one empty line.
  const std::vector<std::string> expected =
      *c.shows ? std::vector<std::string>{c.shows} : std::vector<std::string>{};
  EXPECT_EQ(shows(), expected);
}

using IN = InterstitialAdnetwork;
// A choice of one network does not fall back: AdmobInterstitial with only the video ready shows
// nothing. The combined choice prefers the video and takes the interstitial only when no video is
// ready, so (true, true) gives kShowsVideo and (false, true) gives kShowsInterstitial.
INSTANTIATE_TEST_SUITE_P(
    Table, InterstitialChoice,
    ::testing::Values(InterstitialCase{IN::AdmobInterstitial, true, true, kShowsInterstitial},
                      InterstitialCase{IN::AdmobInterstitial, true, false, ""},
                      InterstitialCase{IN::AdmobInterstitial, false, true, kShowsInterstitial},
                      InterstitialCase{IN::UnityVideo, true, true, kShowsVideo},
                      InterstitialCase{IN::UnityVideo, false, true, ""},
                      InterstitialCase{IN::UnityVideoOrAdmobInterstitial, true, true, kShowsVideo},
                      InterstitialCase{IN::UnityVideoOrAdmobInterstitial, true, false, kShowsVideo},
                      InterstitialCase{IN::UnityVideoOrAdmobInterstitial, false, true,
                                       kShowsInterstitial},
                      InterstitialCase{IN::UnityVideoOrAdmobInterstitial, false, false, ""}));

struct RewardedCase {
  RewardedAdnetwork network;
  bool video_ready;
  bool primary_loaded;
  const char* shows;
};

void PrintTo(const RewardedCase& c, std::ostream* os) {
  *os << "network " << static_cast<int>(c.network) << ", video ready " << c.video_ready
      << ", primary loaded " << c.primary_loaded;
}

class RewardedChoice : public AdsManagerShow, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedChoice, ShowsFromTheNetworkTheChoiceNames) {
  const RewardedCase& c = GetParam();
  ready(c.video_ready, c.primary_loaded)->ShowRewardedVideoAd(c.network);
  const std::vector<std::string> expected =
      *c.shows ? std::vector<std::string>{c.shows} : std::vector<std::string>{};
  EXPECT_EQ(shows(), expected);
}

using RN = RewardedAdnetwork;
constexpr RN kEither = RN::UnityRewardedVideoOrAdmobRewardedVideoOrRewardedInterstitial;
// The combined choice tries the video network first, as it does for interstitials.
// AdmobRewardedInterstitial is expected to show nothing even with both networks ready.
INSTANTIATE_TEST_SUITE_P(
    Table, RewardedChoice,
    ::testing::Values(RewardedCase{kEither, true, true, kShowsRewardedVideo},
                      RewardedCase{kEither, false, true, kShowsPrimaryReward},
                      RewardedCase{kEither, false, false, ""},
                      RewardedCase{RN::AdmobRewardedVideo, true, true, kShowsPrimaryReward},
                      RewardedCase{RN::AdmobRewardedVideo, true, false, ""},
                      RewardedCase{RN::UnityRewardedVideo, true, true, kShowsRewardedVideo},
                      RewardedCase{RN::UnityRewardedVideo, false, true, ""},
                      RewardedCase{RN::AdmobRewardedInterstitial, true, true, ""}));

struct HandOverCase {
  const char* video_state;
  int level_skips;
  int menu_timelines;
};

void PrintTo(const HandOverCase& c, std::ostream* os) {
  *os << "videoState \"" << c.video_state << "\"";
}

class VideoHandOver : public AdsManagerShow, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(VideoHandOver, AFinishedVideoNetworkRewardGoesToTheScreenInVideoState) {
  const HandOverCase& c = GetParam();
  AdsManager* manager = open_menu(configure, [&] {
    engine.create_object("Level")->add_component<AdTestLevelManager>();
    engine.create_object("Timeline")->add_component<AdTestMenuTimeline>();
  });
  seconds(2);
  manager->videoState = c.video_state;
  manager->ShowRewardedVideoAd(kEither);
  // Drops earlier log lines so that the count below covers only what the finish produces.
  log::clear_capture();
  sim.act(ads::AdAction::kFinish);
  frames(1);
  EXPECT_EQ(AdTestLevelManager::skips, c.level_skips);
  EXPECT_EQ(AdTestMenuTimeline::timelines, c.menu_timelines);
  // Holds for every row, also for those where no screen matches: the reward counts whether or not
  // a screen takes it.
  EXPECT_TRUE(manager->rewardComplete);
  // Both blanks before "credits" are part of the text compared.
  EXPECT_EQ(logged_exactly("Video completed. User rewarded  credits."), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, VideoHandOver,
                         ::testing::Values(HandOverCase{"SkipPanel", 1, 0},
                                           HandOverCase{"Skipvideo", 0, 1}, HandOverCase{"", 0, 0},
                                           HandOverCase{"x", 0, 0}));

TEST_F(AdsManagerShow, ASkippedVideoNetworkRewardGivesNothingAndSaysNothing) {
  AdsManager* manager = open_menu(
      configure, [&] { engine.create_object("Level")->add_component<AdTestLevelManager>(); });
  seconds(2);
  manager->videoState = "SkipPanel";
  manager->ShowRewardedVideoAd(kEither);
  log::clear_capture();
  sim.act(ads::AdAction::kSkip);
  // Much longer than the single frame a finished video needs, so a reward that came late would
  // still be caught.
  seconds(1);
  EXPECT_EQ(AdTestLevelManager::skips, 0);
  EXPECT_FALSE(manager->rewardComplete);
  EXPECT_TRUE(log::capture().empty());
}

// No object in the menu carries the component that SkipPanel names, so the hand-over has a target
// but nothing to call.
TEST_F(AdsManagerShow, AMissingScreenIsSkippedAndTheRewardStillCounts) {
  AdsManager* manager = open_menu();
  seconds(2);
  manager->videoState = "SkipPanel";
  manager->ShowRewardedVideoAd(kEither);
  sim.act(ads::AdAction::kFinish);
  frames(1);
  EXPECT_TRUE(manager->rewardComplete);
  EXPECT_EQ(logged(LogLevel::kWarning, ""), 0);
  EXPECT_EQ(logged(LogLevel::kError, ""), 0);
}

class PrimaryReward : public AdsManagerShow, public ::testing::WithParamInterface<bool> {};

// Runs once for each order of the SDK's reward and close events. The outcome must be the same: one
// hand-over, and one log line for each event.
TEST_P(PrimaryReward, AWatchedPrimaryVideoRewardsTheLevelAfterAShortWait) {
  set([](auto& s) { s.reward_after_close = GetParam(); });
  AdsManager* manager = ready(false, true);
  // The manager was made in the menu and has to outlive this scene change; the pointer is used
  // from here on.
  open_level(true);
  manager->videoState = "SkipPanel";
  engine.set_time_scale(0.01f);  // the skip button is pressed in a paused level
  manager->ShowRewardedVideoAd(kEither);
  seconds(5);  // the advert plays to its end
  // The close puts the time scale back to 1. Left at 0.01, a 0.15 s wait counted in scaled time
  // would last 15 s.
  EXPECT_EQ(engine.time().time_scale, 1.0f);
  EXPECT_EQ(AdTestLevelManager::skips, 0) << "the reward waits 0.15 s after the close";
  EXPECT_TRUE(manager->rewardchecking);
  seconds(0.2);
  EXPECT_EQ(AdTestLevelManager::skips, 1);
  EXPECT_TRUE(manager->rewardComplete);
  EXPECT_FALSE(manager->rewardchecking);
  EXPECT_EQ(logged_exactly("HandleRewardedAdRewarded event received. Give Reward To User"), 1);
  EXPECT_EQ(logged_exactly("HandleRewardedAdClosed event received"), 1);
}

// Names the instances by the parameter, which is reward_after_close, so true reads ClosedFirst.
// googletest needs these names to be unique.
INSTANTIATE_TEST_SUITE_P(EitherOrder, PrimaryReward, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "ClosedFirst" : "RewardedFirst");
});

TEST_F(AdsManagerShow, APrimaryVideoClosedBeforeItsRewardOnlyLoadsTheNext) {
  AdsManager* manager = ready(false, true);
  open_level(true);
  manager->videoState = "SkipPanel";
  engine.set_time_scale(0.01f);
  manager->ShowRewardedVideoAd(RewardedAdnetwork::AdmobRewardedVideo);
  seconds(2);
  journal();
  EXPECT_EQ(sim.act(ads::AdAction::kClose), "");
  frames(1);
  EXPECT_EQ(engine.time().time_scale, 1.0f);
  EXPECT_EQ(journal(), (std::vector<std::string>{"event primary closed rewarded_video rewarded-1",
                                                 "call primary load rewarded_video rewarded-1"}));
  // Outlasts the 0.15 s wait, so a reward left pending by the early close would have arrived.
  seconds(1);
  EXPECT_EQ(AdTestLevelManager::skips, 0);
  EXPECT_FALSE(manager->rewardComplete);
  EXPECT_EQ(logged(LogLevel::kInfo, "Give Reward"), 0);
}

TEST_F(AdsManagerShow, AClosedInterstitialIsLoadedAgainAtOnce) {
  AdsManager* manager = ready(false, true);
  manager->ShowInterstitialAd(InterstitialAdnetwork::AdmobInterstitial);
  sim.act(ads::AdAction::kClose);
  frames(1);
  EXPECT_EQ(journal(), (std::vector<std::string>{kShowsInterstitial,
                                                 "event primary closed interstitial inter-1",
                                                 "call primary load interstitial inter-1"}));
  EXPECT_EQ(logged_exactly("HandleOnInterstitialAdClosed event received"), 1);
}

TEST_F(AdsManagerShow, TheBannerMovesOnlyOnceItHasLoaded) {
  AdsManager* manager = open_menu();
  // One frame is enough for the banner object to exist but not for it to load; the next call falls
  // in that gap.
  frames(1);
  ASSERT_NE(manager->bannerAd, nullptr);
  manager->ChangeBannerPosition(BannerPosition::Bottom);
  seconds(1);
  EXPECT_TRUE(AdsManager::bannerisloaded);
  EXPECT_EQ(logged_exactly("HandleOnBannerAdLoaded event received... Banner Is Loaded..."), 1);
  // The early request is dropped, not kept for later: the load brings no move. Reading the journal
  // here also clears it for the exact comparison below.
  EXPECT_TRUE(only(journal(), "move").empty());
  manager->ChangeBannerPosition(BannerPosition::Bottom);
  EXPECT_EQ(journal(), std::vector<std::string>{"call primary move banner banner-1 Bottom"});
}

TEST_F(AdsManagerShow, DestroyingTheBannerLeavesTheManagersRecordOfIt) {
  AdsManager* manager = open_menu();
  seconds(1);
  journal();
  manager->HideBanner();
  manager->ShowBanner();
  manager->DestroyBanner();
  // The pointer and the flag both outlast the banner, so the ShowBanner call below still goes to
  // the SDK, which ignores it.
  EXPECT_NE(manager->bannerAd, nullptr);
  EXPECT_TRUE(AdsManager::bannerisloaded);
  manager->ShowBanner();
  EXPECT_EQ(journal(), (std::vector<std::string>{
                           "call primary hide banner banner-1",
                           "call primary show banner banner-1",
                           "call primary destroy banner banner-1",
                           "call primary show banner banner-1 (ignored: destroyed)",
                       }));
}

TEST_F(AdsManagerShow, TheForwardingComponentReachesTheManagerOrLogsItsAbsence) {
  open_menu(configure, [&] { engine.create_object("Buttons")->add_component<AdsManager1>(); });
  seconds(2);
  GameObject* buttons = engine.find("Buttons");
  ASSERT_NE(buttons, nullptr);
  EXPECT_EQ(AdsManager1::Instance.get(), buttons->get_component<AdsManager1>());
  journal();
  call_action(*buttons, "AdsManager1", "ShowUnityAd", {});
  EXPECT_EQ(shows(), std::vector<std::string>{kShowsVideo});
  sim.act(ads::AdAction::kFinish);
  frames(1);
  call_action(*buttons, "AdsManager1", "ShowAdmobInterstritial", {});
  EXPECT_EQ(shows(), std::vector<std::string>{kShowsInterstitial});
  sim.act(ads::AdAction::kFinish);
  frames(1);

  // The forwarding component lives on another object, so it is still there to be called once the
  // manager has gone. The frame lets the destruction complete.
  engine.destroy(&AdsManager::Instance->game_object());
  frames(1);
  EXPECT_FALSE(call_action(*buttons, "AdsManager1", "ShowUnityAd", {}));
  EXPECT_EQ(logged(LogLevel::kError, "AdsManager"), 1);
}

}  // namespace
}  // namespace gallows::ads_test
