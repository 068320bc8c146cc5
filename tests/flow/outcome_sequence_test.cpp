/*
 * Follows the complete, failed and busted outcomes from the call that starts them to the moment
 * the clock stops. The parameterised part measures how long that takes at several time scales, and
 * the OutcomeTest cases check coins, sounds, analytics and panels along the way. The waits run in
 * game time, so a sequence still pending when the clock stops is frozen and goes on once the scale
 * is raised. shown_panels() tells what is visible now, while panel_logs() counts how often a panel
 * was shown, which is how a repeated showing is noticed.
 */
#include <gtest/gtest.h>

#include <optional>

#include "flow/flow_fixture.h"
#include "platform/data/action_binding.h"

namespace gallows::testing {
namespace {

// How long an outcome takes to reach its end state, in real seconds, under a time scale.
struct SequenceCase {
  const char* name;
  const char* start;  // the action that starts it
  int end_panel;
  int end_panel_shows;  // how often the end panel has been shown once the clock stops
  double game_delay;    // game seconds to the end state
  float scale;
};

class OutcomeSequenceTest : public FlowTest, public ::testing::WithParamInterface<SequenceCase> {
 protected:
  // Real seconds until the end panel has been shown that often, or none within `limit`.
  std::optional<double> seconds_until_shown(int panel, int shows, double limit, float dt) {
    // Time is counted in whole frames and checked after each one, so the result can be late by
    // part of a frame. The caller's tolerance of 1.5 frames covers that.
    double elapsed = 0;
    while (elapsed < limit) {
      engine.frame(dt);
      elapsed += dt;
      if (panel_logs(panel) >= shows) return elapsed;
    }
    return std::nullopt;
  }
};

TEST_P(OutcomeSequenceTest, WaitsInGameTime) {
  const SequenceCase c = GetParam();
  engine.prefs().set_int("CurrentLevel", 4);
  engine.prefs().set_int("CurrentSubLevel", 11);
  build_level();
  engine.set_time_scale(c.scale);
  ASSERT_TRUE(call_action(gui->game_object(), "Guimanager", c.start, {}));
  // At scale 0.01 the 1.5 s of a completion last 150 real seconds and the 4.25 s of busted last
  // 425. Frames of 0.1 s keep that to about 1500 and 4250 frames.
  const float dt = c.scale < 0.1f ? 0.1f : kFrame;
  // The 0 for a stopped clock only avoids dividing by zero; that case returns before the value is
  // compared.
  const double expected = c.scale > 0 ? c.game_delay / c.scale : 0;
  const auto shown =
      seconds_until_shown(c.end_panel, c.end_panel_shows, c.scale > 0 ? expected + 1 : 600, dt);
  // With the clock stopped the sequence must not end even in 600 s. A failure does show its panel
  // once right away, but its row asks for two showings, so the count stays short.
  if (c.scale == 0) {
    EXPECT_FALSE(shown) << c.name;
    return;
  }
  ASSERT_TRUE(shown) << c.name;
  EXPECT_NEAR(*shown, expected, 1.5 * dt) << c.name;
  EXPECT_EQ(shown_panels(), std::vector<int>{c.end_panel}) << c.name;
  // The search ends on the frame of the last showing, so the clock must have stopped within that
  // same frame.
  EXPECT_EQ(engine.time().time_scale, 0) << c.name;
}

// Failing shows its panel at once and again at the end; busted fails after its own delay.
const SequenceCase kSequences[] = {
    {"complete", "OnlevelComplete", 3, 1, 1.5, 1},
    {"complete", "OnlevelComplete", 3, 1, 1.5, 0.01f},
    {"complete", "OnlevelComplete", 3, 1, 1.5, 0},
    {"failed", "OnlevelFailed", 4, 2, 2.5, 1},
    {"failed", "OnlevelFailed", 4, 2, 2.5, 0.01f},
    {"failed", "OnlevelFailed", 4, 2, 2.5, 0},
    {"busted", "busted", 4, 2, 1.75 + 2.5, 1},
    {"busted", "busted", 4, 2, 1.75 + 2.5, 0.01f},
    {"busted", "busted", 4, 2, 1.75 + 2.5, 0},
};
INSTANTIATE_TEST_SUITE_P(Scales, OutcomeSequenceTest, ::testing::ValuesIn(kSequences),
                         [](const ::testing::TestParamInfo<SequenceCase>& info) {
                           // Test names must be unique and may not contain a dot, so the scale
                           // becomes a suffix: "complete" at 0.01 turns into complete_scale001.
                           // Any scale other than 1 or 0 gets that last suffix, so a fourth scale
                           // would need one of its own.
                           const float s = info.param.scale;
                           return std::string(info.param.name) + (s == 1   ? "_scale1"
                                                                  : s == 0 ? "_scale0"
                                                                           : "_scale001");
                         });

class OutcomeTest : public FlowTest {
 protected:
  // The preferences and the sender have to be there before the level is built, because building it
  // reports the start. The last call takes those start events away, leaving a test with only the
  // events it causes.
  void start_level(int level, int sub_level) {
    engine.prefs().set_int("CurrentLevel", level);
    engine.prefs().set_int("CurrentSubLevel", sub_level);
    add_analytics_sender();
    build_level();
    analytics_events();
  }
};

TEST_F(OutcomeTest, CompletingPaysAtOnceAndShowsThePanelAfterItsDelay) {
  start_level(2, 4);
  // A balance other than 0 shows that the reward is added to the stored coins, 30 + 200 = 230, and
  // does not replace them.
  engine.prefs().set_int("TotalCoin", 30);
  sound->AlaramSound->Play();
  gui->OnlevelComplete();
  EXPECT_EQ(engine.prefs().get_int("TotalCoin"), 230);
  EXPECT_FALSE(sound->AlaramSound->is_playing());
  EXPECT_EQ(analytics_events(),
            (std::vector<std::string>{"MainLevel 2 Completed", "SubLevel  4 Completed"}));
  EXPECT_EQ(shown_panels(), std::vector<int>{12});
  run_seconds(1.6);
  EXPECT_EQ(shown_panels(), std::vector<int>{3});
  EXPECT_TRUE(sound->LevelComplete->is_playing());
  EXPECT_EQ(engine.time().time_scale, 0);
}

TEST_F(OutcomeTest, TwoFinishTriggersInOneVisitPayTwice) {
  start_level(2, 4);
  gui->OnlevelComplete();
  // Nothing blocks a second completion. Both sequences start at the same game time, so both reach
  // the panel before the stopped clock could hold one back.
  gui->OnlevelComplete();
  EXPECT_EQ(engine.prefs().get_int("TotalCoin"), 400);
  run_seconds(1.6);
  EXPECT_EQ(panel_logs(3), 2);
}

TEST_F(OutcomeTest, FailingShowsThePanelAtOnceAndAgainWhenTheClockStops) {
  start_level(2, 5);
  sound->AlaramSound->Play();
  gui->OnlevelFailed();
  EXPECT_EQ(shown_panels(), std::vector<int>{4});
  EXPECT_FALSE(sound->AlaramSound->is_playing());
  EXPECT_EQ(analytics_events(),
            (std::vector<std::string>{"MainLevel 2 Failed", "SubLevel  5 Failed"}));
  run_seconds(2.6);
  // The first showing came with the call and the second 2.5 s later, together with the stopped
  // clock.
  EXPECT_EQ(panel_logs(4), 2);
  EXPECT_TRUE(sound->LevelFailed->is_playing());
  EXPECT_EQ(engine.time().time_scale, 0);
  EXPECT_EQ(logged(LogLevel::kError, "NoAdsLevelFailed..."), 0);
}

TEST_F(OutcomeTest, FailingTheIntroLogsThatNoAdvertFollows) {
  // Level 0 is the intro. Its failure logs the line once, where the failure on level 2 above logs
  // none.
  start_level(0, 0);
  gui->OnlevelFailed();
  run_seconds(2.6);
  EXPECT_EQ(logged(LogLevel::kError, "NoAdsLevelFailed..."), 1);
}

TEST_F(OutcomeTest, MutedEffectsStaySilentButTheAlarmStillStops) {
  // A stored 1 under "Sound" mutes the effects. The mute must not keep the alarm from being
  // stopped or the clock from being halted.
  engine.prefs().set_int("Sound", 1);
  start_level(2, 5);
  sound->AlaramSound->Play();
  gui->OnlevelComplete();
  EXPECT_FALSE(sound->AlaramSound->is_playing());
  run_seconds(1.6);
  EXPECT_EQ(shown_panels(), std::vector<int>{3});
  EXPECT_FALSE(sound->LevelComplete->is_playing());
  EXPECT_EQ(engine.time().time_scale, 0);
}

TEST_F(OutcomeTest, ATimeOutFailsTwiceAndTheSecondFailureWaitsForTheClock) {
  start_level(2, 5);
  // The level manager on a time-out.
  gui->OnlevelFailed();
  // Two sequences now overlap. The first failure ends at 2.5 s; busted fails the level again at
  // 1.75 s, and that second failure would end at 4.25 s.
  gui->busted();
  EXPECT_EQ(shown_panels(), std::vector<int>{14});
  EXPECT_EQ(panel_logs(4), 1);
  // Reading the events also takes them, so the next check sees only what the second failure
  // reports.
  EXPECT_EQ(analytics_events().size(), 2u);

  run_seconds(1.8);  // the busted sequence fails the level again
  EXPECT_EQ(shown_panels(), std::vector<int>{4});
  EXPECT_EQ(panel_logs(4), 2);
  EXPECT_EQ(analytics_events(),
            (std::vector<std::string>{"MainLevel 2 Failed", "SubLevel  5 Failed"}));

  run_seconds(0.8);  // 2.6 s: the first failed sequence stops the clock
  EXPECT_EQ(panel_logs(4), 3);
  EXPECT_EQ(engine.time().time_scale, 0);

  // The second failure had run from 1.75 s to 2.5 s when the clock stopped, and no amount of real
  // time moves it on.
  run_seconds(30);
  EXPECT_EQ(panel_logs(4), 3);

  // A bribe starts the clock again; the second failed sequence had 0.75 s behind it.
  gui->setuipanel(12);
  engine.set_time_scale(1);
  // 0.75 + 1.6 = 2.35 s is still below the 2.5 s wait; the 0.3 s that follow bring it to 2.65 s,
  // and the panel returns over the running game.
  run_seconds(1.6);
  EXPECT_EQ(panel_logs(4), 3);
  EXPECT_EQ(engine.time().time_scale, 1);
  run_seconds(0.3);
  EXPECT_EQ(panel_logs(4), 4);
  EXPECT_EQ(shown_panels(), std::vector<int>{4});
  EXPECT_EQ(engine.time().time_scale, 0);
  // The second showing of a failed panel reports nothing; events are sent when the failure starts.
  EXPECT_TRUE(analytics_events().empty());
}

TEST_F(OutcomeTest, NothingIsReportedForTheKeysPastTheLastMission) {
  struct Case {
    int level;
    int sub_level;
    std::vector<std::string> events;
  };
  // Level 10 is still reported but 11 is not, and sub level 31 is left out in both cases, so the
  // two keys are limited separately.
  for (const Case& c : {Case{11, 31, {}}, Case{10, 31, {"MainLevel 10 Completed"}}}) {
    start_level(c.level, c.sub_level);
    gui->OnlevelComplete();
    EXPECT_EQ(analytics_events(), c.events) << c.level;
  }
}

TEST_F(OutcomeTest, WithoutAnAnalyticsSenderOrAdManagerTheOutcomeStillRuns) {
  engine.prefs().set_int("CurrentLevel", 2);
  engine.prefs().set_int("CurrentSubLevel", 5);
  build_level();
  gui->OnlevelFailed();
  gui->OnlevelComplete();
  // The failure pays nothing, so the 200 coins come from the completion alone.
  EXPECT_EQ(engine.prefs().get_int("TotalCoin"), 200);
  run_seconds(2.6);
  EXPECT_EQ(engine.time().time_scale, 0);
  EXPECT_EQ(logged(LogLevel::kError, ""), 0);
}

}  // namespace
}  // namespace gallows::testing
