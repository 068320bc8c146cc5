/*
 * Checks the game's free advert functions, which forward each request to whichever component was
 * registered as the ad service. The tests register a recording component, make requests and
 * compare what reached it or what was logged. A missing, destroyed or unsuitable service turns a
 * request into an info line, and an exception from the service becomes an error line, so the
 * caller carries on in both cases.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ads/ads_calls.h"
#include "core/engine_fixture.h"

namespace gallows::testing {
namespace {

// Being both a component and an `AdService` is what makes it acceptable to `set_service`;
// `Recorder` below is refused for lacking the second.
class RecordingAds : public Component, public game::ads::AdService {
 public:
  std::vector<std::string> calls;
  bool fail = false;
  void ShowInterstitialAd(InterstitialAdnetwork network) override {
    // Throws before recording, so a failed request leaves no entry in `calls`.
    if (fail) throw std::runtime_error("network down");
    calls.push_back("interstitial " + std::to_string(static_cast<int>(network)));
  }
  void ChangeBannerPosition(BannerPosition position) override {
    calls.push_back("banner " + std::to_string(static_cast<int>(position)));
  }
  void HideBanner() override { calls.push_back("hide"); }
};

class AdsCallsTest : public EngineTest {
 protected:
  // The registered service is shared by the whole process; clearing it here keeps one test's
  // component from being seen by the next. This runs before the base fixture is torn down.
  ~AdsCallsTest() override { game::ads::set_service(nullptr); }
};

TEST_F(AdsCallsTest, RequestsReachTheLiveAdManager) {
  auto* ads = engine.create_object("Ads")->add_component<RecordingAds>();
  game::ads::set_service(ads);
  EXPECT_TRUE(game::ads::has_service());
  game::ads::change_banner_position(BannerPosition::Bottom);
  game::ads::show_interstitial(InterstitialAdnetwork::UnityVideoOrAdmobInterstitial);
  game::ads::hide_banner();
  // The numbers are the enum values after the cast: `Bottom` is 1 and
  // `UnityVideoOrAdmobInterstitial` is 2.
  EXPECT_EQ(ads->calls, (std::vector<std::string>{"banner 1", "interstitial 2", "hide"}));
}

TEST_F(AdsCallsTest, WithoutAnAdManagerRequestsAreSkippedQuietly) {
  game::ads::show_interstitial(InterstitialAdnetwork::AdmobInterstitial);
  EXPECT_EQ(logged(LogLevel::kError, ""), 0);

  auto* object = engine.create_object("Ads");
  game::ads::set_service(object->add_component<RecordingAds>());
  engine.destroy(object);
  // Doomed for the rest of the frame, gone after it: both read as no ad manager.
  game::ads::hide_banner();
  EXPECT_FALSE(game::ads::has_service());
  frames(1);
  game::ads::hide_banner();
  EXPECT_FALSE(game::ads::has_service());
  // One line for each `hide_banner` call, before and after the frame.
  EXPECT_EQ(logged(LogLevel::kInfo, "no ad manager: HideBanner skipped"), 2);
}

TEST_F(AdsCallsTest, AFailingAdManagerIsLoggedAndTheCallerGoesOn) {
  auto* ads = engine.create_object("Ads")->add_component<RecordingAds>();
  ads->fail = true;
  game::ads::set_service(ads);
  game::ads::show_interstitial(InterstitialAdnetwork::AdmobInterstitial);
  EXPECT_EQ(logged(LogLevel::kError, "network down"), 1);
}

TEST_F(AdsCallsTest, AComponentThatIsNoAdManagerIsIgnored) {
  game::ads::set_service(engine.create_object("Other")->add_component<Recorder>());
  EXPECT_FALSE(game::ads::has_service());
  game::ads::show_interstitial(InterstitialAdnetwork::AdmobInterstitial);
  EXPECT_EQ(logged(LogLevel::kInfo, "ShowInterstitialAd skipped"), 1);
}

}  // namespace
}  // namespace gallows::testing
