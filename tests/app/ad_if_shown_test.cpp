// {"ad": ..., "ifShown": true}: a scenario that cannot know whether the game showed an
// advert acts on it when one is up and goes on when none is.
#include <algorithm>

#include <gtest/gtest.h>

#include "runner_support.h"

namespace gallows::app_test {
namespace {

using AdIfShownTest = RunnerTest;

// First step of every scenario here: opens the fixture with the advert menu, whose path is built
// from a directory the build defines.
Value open_ad_menu() {
  return {{"open", std::string(GALLOWS_TEST_FIXTURES) + "/ads/ad_menu.json"}};
}

// Matches part of a line, so callers can leave out whatever surrounds the message. A snapshot
// without a log makes at() throw rather than pass as not logged.
bool logged(const Value& snapshot, const std::string& text) {
  for (const Value& line : snapshot.at("log"))
    if (line.at("text").get<std::string>().find(text) != std::string::npos) return true;
  return false;
}

TEST_F(AdIfShownTest, DoesNothingWhenNoAdvertIsUp) {
  // Getting a snapshot at all shows the scenario went on past the advert step; the log line shows
  // that the step ran and was not silently skipped.
  const Value snap = last_snapshot(
      {{"steps", {open_ad_menu(), {{"ad", "finish"}, {"ifShown", true}}, {{"snapshot", "s"}}}}});
  EXPECT_TRUE(logged(snap, "no advert is up, so \"finish\" did nothing"));
  // Without it a missing advert is still the scenario's fault.
  EXPECT_NE(failure_of({{"steps", {open_ad_menu(), {{"ad", "finish"}, {"ifShown", false}}}}})
                .find("no advert is showing"),
            std::string::npos);
  EXPECT_NE(failure_of({{"steps", {open_ad_menu(), {{"ad", "finish"}, {"ifShown", 1}}}}})
                .find("\"ifShown\" takes true or false"),
            std::string::npos);
}

TEST_F(AdIfShownTest, ActsOnTheAdvertThatIsUp) {
  // The wait of 1.5 seconds outlasts the latency, so an advert is ready when it is asked for. The
  // length of 100 keeps it up far beyond the ten frames, so it closes because of the step and not
  // by running out.
  const Value out = run({{"ads", {{"latency", 0.25}, {"length", 100.0}}},
                         {"steps",
                          {open_ad_menu(),
                           {{"seconds", 1.5}},
                           {{"call", "AdsManager"},
                            {"action", "ShowInterstitialAd"},
                            {"args", {"AdmobInterstitial"}}},
                           {{"frames", 10}},
                           {{"snapshot", "showing"}},
                           {{"ad", "close"}, {"ifShown", true}},
                           {{"frames", 2}},
                           {{"snapshot", "closed"}}}}});
  // Snapshots come in the order of their steps: 0 is "showing" and 1 is "closed".
  const Value& shots = out.at("snapshots");
  // Compared as a whole entry, so the kind, event, network and unit must all agree.
  const Value closed = {
      {"ad", "interstitial"}, {"event", "closed"}, {"sdk", "primary"}, {"unit", "inter-1"}};
  const Value& traffic = shots[1].at("ads");
  EXPECT_NE(std::find(traffic.begin(), traffic.end(), closed), traffic.end()) << traffic.dump();
  EXPECT_FALSE(logged(shots[1], "did nothing"));
}

}  // namespace
}  // namespace gallows::app_test
