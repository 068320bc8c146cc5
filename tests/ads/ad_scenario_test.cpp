/*
 * Runs the gallows program as a separate process on a scenario and checks its exit status, its
 * error text and the JSON it prints. A scenario opens scenes, lets time pass, calls actions and
 * acts on the advert, with snapshot steps in between. Each snapshot carries the SDK traffic
 * recorded since the one before it, so the expected lists depend on where the snapshots stand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "app/process.h"
#include "platform/data/value.h"

namespace gallows::ads_test {
namespace {

using app_test::Finished;
using app_test::TempDir;

// The runner as players' bug reports use it: the gallows program with a scenario file.
class AdScenario : public ::testing::Test {
 protected:
  Finished run(const Value& scenario) {
    const auto file = dir / "scenario.json";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the program starts.
    std::ofstream(file) << scenario.dump();
    return app_test::run_gallows(
        {"--headless", "--scenario", file.string(), "--data-dir", (dir / "data").string()},
        dir.path());
  }
  static Value open_menu() {
    return {{"open", std::string(GALLOWS_TEST_FIXTURES) + "/ads/ad_menu.json"}};
  }
  TempDir dir;
};

TEST_F(AdScenario, StepsActOnTheAdvertAndSnapshotsListTheSdkTraffic) {
  // A latency of 0.25 leaves the loads ample time within 1.5 seconds, and a length of 1.0 lets the
  // last 1.1 seconds play the rewarded video to its end without an ad step.
  const Value scenario = {
      {"ads", {{"latency", 0.25}, {"length", 1.0}}},
      {"steps",
       {open_menu(),
        {{"seconds", 1.5}},
        {{"snapshot", "loaded"}},
        {{"call", "AdsManager"}, {"action", "ShowInterstitialAd"}, {"args", {"AdmobInterstitial"}}},
        {{"frames", 10}},
        {{"snapshot", "showing"}},
        {{"ad", "close"}},
        {{"frames", 1}},
        {{"snapshot", "closed"}},
        {{"seconds", 0.5}},
        {{"call", "AdsManager"},
         {"action", "ShowRewardedVideoAd"},
         {"args", {"AdmobRewardedVideo"}}},
        {{"seconds", 1.1}},
        {{"snapshot", "watched"}}}}};
  const Finished done = run(scenario);
  ASSERT_EQ(done.status, 0) << done.err;
  const Value out = Value::parse(done.out);
  const Value& snaps = out.at("snapshots");
  ASSERT_EQ(snaps.size(), 4u);

  const Value& loaded = snaps[0].at("ads");
  ASSERT_GE(loaded.size(), 1u);
  EXPECT_EQ(loaded[0], (Value{{"sdk", "primary"}, {"call", "initialize"}, {"app_id", "app-1"}}));
  // Searched for rather than indexed, since other entries may come before it. An entry matches
  // only if it has exactly these keys and values.
  EXPECT_NE(std::find(loaded.begin(), loaded.end(),
                      Value{{"sdk", "primary"},
                            {"event", "loaded"},
                            {"ad", "interstitial"},
                            {"unit", "inter-1"}}),
            loaded.end());

  EXPECT_EQ(snaps[1].at("ads"), Value::parse(R"([{"sdk": "primary", "call": "show",
      "ad": "interstitial", "unit": "inter-1"}])"));
  EXPECT_EQ(snaps[1].at("frame"), snaps[0].at("frame")) << "held frames are not the game's";

  EXPECT_EQ(snaps[2].at("ads"), Value::parse(R"([
      {"sdk": "primary", "event": "closed", "ad": "interstitial", "unit": "inter-1"},
      {"sdk": "primary", "call": "load", "ad": "interstitial", "unit": "inter-1"}])"));

  const Value& watched = snaps[3].at("ads");
  // Only rewarded video entries are kept, as other adverts write to the same list. Each
  // contributes its call or, failing that, its event.
  auto names = Value::array();
  for (const Value& entry : watched)
    if (entry.value("ad", "") == "rewarded_video")
      names.push_back(entry.contains("call") ? entry["call"] : entry["event"]);
  EXPECT_EQ(names, Value::parse(R"(["show", "rewarded", "closed", "load"])"));
}

// Counts the entries that agree with `like` on every key it names; further keys are ignored, so
// asking for ad banner and call load also counts an entry that carries a unit. A key the entry
// lacks reads as null and so fails against a set value.
int entries(const Value& ads, const Value& like) {
  int n = 0;
  for (const Value& entry : ads) {
    bool match = true;
    for (const auto& [key, value] : like.items())
      match = match && entry.value(key, Value()) == value;
    n += match ? 1 : 0;
  }
  return n;
}

// Three visits to the menu with one snapshot at the very end, so the counts cover the whole run
// and a repeat on a later visit would raise them above 1.
TEST_F(AdScenario, TheGamesMenuKeepsOneManagerOneInitialisationAndOneBanner) {
  const Value scenario = {{"steps",
                           {{{"open", "MainMenu"}},
                            {{"seconds", 2}},
                            {{"open", "GamePlay1"}},
                            {{"seconds", 1}},
                            {{"open", "MainMenu"}},
                            {{"seconds", 2}},
                            {{"open", "GamePlay1"}},
                            {{"seconds", 1}},
                            {{"open", "MainMenu"}},
                            {{"seconds", 2}},
                            {{"snapshot", "menu"}}}}};
  const Finished done = run(scenario);
  ASSERT_EQ(done.status, 0) << done.err;
  const Value ads = Value::parse(done.out).at("snapshots")[0].at("ads");
  EXPECT_EQ(entries(ads, {{"sdk", "primary"}, {"call", "initialize"}}), 1) << ads.dump(1);
  EXPECT_EQ(entries(ads, {{"sdk", "video"}, {"call", "initialize"}}), 1) << ads.dump(1);
  EXPECT_EQ(entries(ads, {{"ad", "banner"}, {"call", "load"}}), 1) << ads.dump(1);
  // Test mode serves the published test units.
  EXPECT_EQ(entries(ads, {{"ad", "banner"}, {"unit", "ca-app-pub-3940256099942544/6300978111"}}),
            2);
}

// The manager comes from the menu scene and has to survive the opening of the level, because the
// later steps address it by name there.
TEST_F(AdScenario, ARewardWatchedInALevelReachesTheLevelManager) {
  const Value scenario = {
      {"ads", {{"latency", 0.25}, {"length", 1.0}}},
      {"steps",
       {open_menu(),
        {{"seconds", 1.5}},
        {{"open", std::string(GALLOWS_TEST_FIXTURES) + "/ads/ad_level.json"}},
        {{"frames", 2}},
        {{"set", "AdsManager"}, {"field", "videoState"}, {"value", "SkipPanel"}},
        // The hand-over sets it back to 0 as it looks for the open puzzle.
        {{"set", "Level_Manger"}, {"field", "activeIndex"}, {"value", 5}},
        {{"call", "AdsManager"},
         {"action", "ShowRewardedVideoAd"},
         {"args", {"AdmobRewardedVideo"}}},
        {{"ad", "finish"}},
        {{"seconds", 0.5}},
        Value::parse(R"({"snapshot": "rewarded",
                         "get": [{"of": "AdsManager", "field": "rewardComplete"},
                                 {"of": "Level_Manger", "field": "activeIndex"}]})")}}};
  const Finished done = run(scenario);
  ASSERT_EQ(done.status, 0) << done.err;
  const Value out = Value::parse(done.out);
  const Value& snap = out.at("snapshots")[0];
  // Raised by the hand-over, lowered by the level manager's own frame step.
  EXPECT_EQ(snap.at("values")[0], false);
  // It was set to 5 before the advert, so 0 here shows that the hand-over really reached the level
  // manager.
  EXPECT_EQ(snap.at("values")[1], 0);
  for (const Value& line : snap.at("log"))
    EXPECT_EQ(line.at("text").get<std::string>().find("OnSkipAfterRewardVideo"), std::string::npos)
        << line.dump();
  EXPECT_EQ(entries(snap.at("ads"), Value::parse(R"({"event": "rewarded"})")), 1);
}

// Steps are counted from 0, so the ad step after the open is steps[1].
TEST_F(AdScenario, AnAdStepWithNoAdvertUpIsABadScenario) {
  const Finished done = run({{"steps", {open_menu(), {{"ad", "finish"}}}}});
  EXPECT_EQ(done.status, 2);
  EXPECT_NE(done.err.find("steps[1] (ad): no advert is showing"), std::string::npos) << done.err;
}

// The step list is empty, so the settings are checked on their own, whether or not a step ever
// wants an advert.
TEST_F(AdScenario, BadAdSettingsAreABadScenario) {
  const Finished done = run({{"ads", {{"fill", 2}}}, {"steps", Value::array()}});
  EXPECT_EQ(done.status, 2);
  EXPECT_NE(done.err.find("\"ads\": fill takes a number from 0 to 1, got 2"), std::string::npos)
      << done.err;
}

}  // namespace
}  // namespace gallows::ads_test
