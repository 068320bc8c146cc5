/*
 * Tests how AdsManager follows the connection: offline it calls no network, coming online
 * initialises it and starts its repeating loaders, and going offline cancels them. Further tests
 * cover the manager's survival across scene changes, test mode, empty unit ids and failed loads.
 * The journal of network calls is emptied by each read, so a test that needs several checks on one
 * stretch of time copies it into lines first.
 */
#include <string>
#include <vector>

#include "ads/ad_manager_support.h"

namespace gallows::ads_test {
namespace {

// The names the manager's repeating loads are looked up by; is_invoking takes a string, so a
// renamed loader has to be renamed here too.
const char* const kLoaders[] = {"LoadAndRequestInterstitial", "LoadAndRequestAdmobRewardedVideoAd",
                                "LoadUnityAd"};

class AdsManagerConnectivity : public AdComponentTest {};

// One frame after the connection appears both flags are up. The ten seconds that follow give any
// repeated initialisation or banner load time to show up in the journal.
TEST_F(AdsManagerConnectivity, StartedOfflineItCallsNoNetworkUntilOnlineThenInitialisesOnce) {
  engine.app().set_online(false);
  AdsManager* manager = open_menu();
  seconds(10);
  EXPECT_TRUE(journal().empty());
  EXPECT_FALSE(AdsManager::isNetConnected);
  EXPECT_FALSE(manager->isAdsInitialized);

  engine.app().set_online(true);
  frames(1);
  EXPECT_TRUE(AdsManager::isNetConnected);
  EXPECT_TRUE(manager->isAdsInitialized);
  seconds(10);
  const std::vector<std::string> lines = journal();
  EXPECT_EQ(only(lines, "call primary initialize"),
            std::vector<std::string>{"call primary initialize app-1"});
  EXPECT_EQ(only(lines, "call video initialize"),
            std::vector<std::string>{"call video initialize game-1"});
  EXPECT_EQ(only(lines, "load banner"),
            std::vector<std::string>{"call primary load banner banner-1 Top"});
}

// Runs through a full loss and return of the connection. Moving the banner to Bottom beforehand
// lets the last check tell the scene's position, Top, from the moved one.
TEST_F(AdsManagerConnectivity, LosingTheConnectionStopsTheLoadersAndRegainingItStartsAllAgain) {
  AdsManager* manager = open_menu();
  seconds(2);
  ASSERT_TRUE(AdsManager::bannerisloaded);
  manager->ChangeBannerPosition(BannerPosition::Bottom);
  for (const char* loader : kLoaders) EXPECT_TRUE(manager->is_invoking(loader)) << loader;
  journal();

  engine.app().set_online(false);
  frames(1);
  for (const char* loader : kLoaders) EXPECT_FALSE(manager->is_invoking(loader)) << loader;
  EXPECT_FALSE(AdsManager::isNetConnected);
  EXPECT_FALSE(manager->isAdsInitialized);
  // Longer than three loader periods of 3 s, so a loader left running would show up in the
  // journal.
  seconds(10);
  EXPECT_TRUE(journal().empty());

  engine.app().set_online(true);
  // A single frame: the loaders are scheduled again but have not fired, so the journal holds no
  // interstitial or rewarded load. The old banner is destroyed before its replacement is
  // requested, and the video network is not initialised a second time.
  frames(1);
  for (const char* loader : kLoaders) EXPECT_TRUE(manager->is_invoking(loader)) << loader;
  // The banner comes back where the scene put it, not where it was moved to.
  EXPECT_EQ(journal(), (std::vector<std::string>{
                           "call primary initialize app-1",
                           "call primary destroy banner banner-1",
                           "call primary load banner banner-1 Top",
                       }));
}

// Goes from menu to level and back twice. The manager from the first menu must remain the only one
// and keep its banner, so the journal over all the scenes shows one initialisation and one banner
// load.
TEST_F(AdsManagerConnectivity, TwoReturnsToTheMenuLeaveOneInitialisationAndOneBanner) {
  open_menu();
  seconds(2);
  AdsManager* first = AdsManager::Instance.get();
  ASSERT_NE(first, nullptr);
  for (int i = 0; i < 2; ++i) {
    open_level(false);
    seconds(1);
    open_menu();
    seconds(2);
  }
  const std::vector<std::string> lines = journal();
  EXPECT_EQ(only(lines, "call primary initialize").size(), 1u);
  EXPECT_EQ(only(lines, "load banner").size(), 1u);
  EXPECT_EQ(count_components<AdsManager>(), 1);
  EXPECT_EQ(AdsManager::Instance.get(), first);
  GameObject* banners = engine.find_path("AdBanners");
  ASSERT_NE(banners, nullptr);
  // One strip under the shared root means no return left a second banner behind.
  EXPECT_EQ(banners->transform().child_count(), 1);
  // The screens' calls reach the one that stayed.
  game::ads::change_banner_position(BannerPosition::Bottom);
  EXPECT_EQ(journal(), std::vector<std::string>{"call primary move banner banner-1 Bottom"});
}

// The very first loads already carry the test units, so the ids have to be replaced before
// anything is requested.
TEST_F(AdsManagerConnectivity, TestModeUsesThePublishedTestUnitsFromTheFirstInitialisation) {
  AdsManager* manager = open_menu([](AdsManager& m) {
    configure(m);
    m.testMode = true;
    m.admobRewardedInterstitialId = "rewarded-interstitial-1";
  });
  seconds(2);
  const std::vector<std::string> lines = journal();
  EXPECT_EQ(only(lines, "call primary load"),
            (std::vector<std::string>{
                "call primary load banner ca-app-pub-3940256099942544/6300978111 Top",
                "call primary load interstitial ca-app-pub-3940256099942544/1033173712",
                "call primary load rewarded_video ca-app-pub-3940256099942544/5224354917",
            }));
  // No load call appears for this kind, so the replaced id is checked in the field itself.
  EXPECT_EQ(manager->admobRewardedInterstitialId, "ca-app-pub-3940256099942544/5354046379");
  EXPECT_EQ(only(lines, "initialize app-1").size(), 1u) << "the application id stays";
  EXPECT_EQ(only(lines, "initialize game-1").size(), 1u) << "the video game id stays";
}

// Only the application id is set. After 5 s no loader is scheduled, since a kind without an id is
// never started rather than started and failing each period.
TEST_F(AdsManagerConnectivity, AnEmptyUnitIdSkipsItsKindWithItsLogLine) {
  AdsManager* manager = open_menu([](AdsManager& m) {
    m.admobAppId = "app-1";
    m.UnityAdId = "";
  });
  seconds(5);
  EXPECT_EQ(logged_exactly("Admob Banner ID Cannot Be Empty..."), 1);
  EXPECT_EQ(logged_exactly("Admob Interstitial ID Cannot Be Empty..."), 1);
  EXPECT_EQ(logged_exactly("Admob Rewarded Video ID Cannot Be Empty..."), 1);
  for (const char* loader : kLoaders) EXPECT_FALSE(manager->is_invoking(loader)) << loader;
  // Showing kinds that were never set up must pass quietly: the journal still holds only the
  // initialisation, and no error is logged.
  manager->ShowInterstitialAd(InterstitialAdnetwork::UnityVideoOrAdmobInterstitial);
  manager->ShowRewardedVideoAd(
      RewardedAdnetwork::UnityRewardedVideoOrAdmobRewardedVideoOrRewardedInterstitial);
  manager->ShowBanner();
  EXPECT_EQ(journal(), std::vector<std::string>{"call primary initialize app-1"});
  EXPECT_EQ(logged(LogLevel::kError, ""), 0);
}

// With the fill set to 0 no request gets an ad. Runs at 1, 4 and 7 s fit into 7.6 s, giving three
// loads and three failure lines each for interstitials and rewarded videos, against one of each
// for the banner.
TEST_F(AdsManagerConnectivity, LoadFailuresAreLoggedAndTriedAgainAtTheNextPeriod) {
  set([](auto& s) { s.fill = 0; });
  open_menu([](AdsManager& m) {
    configure(m);
    m.UnityAdId = "";
  });
  seconds(7.6);  // loaders at 1, 4 and 7 s
  const std::vector<std::string> lines = journal();
  EXPECT_EQ(only(lines, "call primary load interstitial").size(), 3u);
  EXPECT_EQ(only(lines, "call primary load rewarded_video").size(), 3u);
  EXPECT_EQ(only(lines, "call primary load banner").size(), 1u) << "a banner is not reloaded";
  EXPECT_FALSE(AdsManager::bannerisloaded);
  EXPECT_EQ(logged_exactly("HandleOnBannerAdFailedToLoad event received with message: No fill."),
            1);
  EXPECT_EQ(
      logged_exactly("HandleOnInterstitialAdFailedToLoad event received with message: No fill."),
      3);
  EXPECT_EQ(logged_exactly("HandleRewardedAdFailedToLoad event received with message: No fill."),
            3);
}

}  // namespace
}  // namespace gallows::ads_test
