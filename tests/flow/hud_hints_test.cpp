/*
 * Covers the texts that guide the player, namely objective, note, major hint and paged hint panel,
 * and the coins the panel costs. Each test starts from a freshly built HUD level, calls the
 * manager's methods and reads texts, active flags, animations and the stored coin total.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "flow/hud_fixture.h"

namespace gallows::testing {
namespace {

// Counts how often its object appears, the way a box's appearance animation replays.
class AppearanceCount : public Component {
 public:
  int shown = 0;
  void on_enable() override { ++shown; }
};

class HudHintsTest : public HudTest {
 protected:
  void SetUp() override { build_hud_level(2, 5); }
  // Reads the stored preference, so the checks see what was saved and not just what is displayed.
  int coins() { return engine.prefs().get_int("TotalCoin"); }
};

TEST_F(HudHintsTest, TheObjectiveShowsInBothPlaces) {
  gui->hinttheplayer("Reach the gate house unseen");
  EXPECT_EQ(gui->Hint_Text->text, "Reach the gate house unseen");
  EXPECT_EQ(gui->Hint_TextObjective->text, "Reach the gate house unseen");
}

TEST_F(HudHintsTest, ANoteSlowsTheGameUntilItIsSkipped) {
  gui->Note("Dario hangs on the tenth day");
  EXPECT_EQ(shown_panels(), std::vector<int>{16});
  EXPECT_EQ(gui->NoteText->text, "Dario hangs on the tenth day");
  EXPECT_FLOAT_EQ(engine.time().time_scale, 0.01f);
  // A mission completed while the note is up takes a hundred times longer to show.
  gui->OnlevelComplete();
  // At a time scale of 0.01 these two seconds advance the game by only 0.02 seconds, so the
  // completion panel must not be up yet.
  run_seconds(2);
  EXPECT_NE(gui->currentpanel, 3);
  gui->Skipnote();
  EXPECT_EQ(shown_panels(), std::vector<int>{12});
  EXPECT_EQ(engine.time().time_scale, 1);
  // At full speed again, this brings the game time since completion to about 1.62 seconds, enough
  // for panel 3.
  run_seconds(1.6);
  EXPECT_EQ(shown_panels(), std::vector<int>{3});
}

TEST_F(HudHintsTest, TheMajorHintReplaysItsAppearanceForTheSameText) {
  // The major hint starts hidden, so adding the counter does not count as an appearance. Reaching
  // 2 requires the second call to turn the visible box off and on again.
  auto* appearance = gui->MajorHint->add_component<AppearanceCount>();
  gui->GiveMajorhints("Cameras see further than guards");
  gui->GiveMajorhints("Cameras see further than guards");
  EXPECT_EQ(appearance->shown, 2);
  EXPECT_TRUE(gui->MajorHint->active_self());
  EXPECT_EQ(gui->MajorText->text, "Cameras see further than guards");
}

// Each press must be limited as it happens, not at the end: +1, +1, +1, -1 goes 1, 2, 2, 1,
// whereas limiting only the sum would give 2.
TEST_F(HudHintsTest, HintPagesTurnWithinTheThreePages) {
  struct Case {
    std::vector<int> presses;
    int page;
  };
  const Case cases[] = {
      {{+1, +1, +1}, 2}, {{+1, +1, +1, -1}, 1}, {{-1, -1}, 0}, {{+2, -5}, 0}, {{+7}, 2},
  };
  for (const Case& c : cases) {
    // From any of the three pages a step of -3 lands on page 0.
    gui->HintSelect(-3);  // back to the first page
    for (int step : c.presses) gui->HintSelect(step);
    EXPECT_EQ(gui->currentHIntINdex, c.page) << ::testing::PrintToString(c.presses);
    EXPECT_EQ(only_active(gui->HintPanelText), c.page) << ::testing::PrintToString(c.presses);
  }
}

// The comparison is strict: 51 coins open the panel and leave 1, while exactly 50 are refused and
// stay untouched.
TEST_F(HudHintsTest, TheHintPanelCostsFiftyCoinsAndOpensOnlyAboveThem) {
  struct Case {
    int held;
    bool panel;
    int left;
  };
  const Case cases[] = {{51, true, 1}, {50, false, 50}, {0, false, 0}, {1000, true, 950}};
  for (const Case& c : cases) {
    // All cases share one scene, so the panel, the offer and the animation are reset to keep one
    // case's result out of the next.
    gui->HintCanvasPanel->set_active(false);
    gui->Hintreward->set_active(false);
    not_enough_coins->Stop();
    engine.prefs().set_int("TotalCoin", c.held);
    gui->HintPanelActiveTrue();
    EXPECT_EQ(gui->HintCanvasPanel->active_self(), c.panel) << c.held;
    EXPECT_EQ(gui->Hintreward->active_self(), !c.panel) << c.held;
    EXPECT_EQ(not_enough_coins->IsPlaying(kCoinClip), !c.panel) << c.held;
    EXPECT_EQ(coins(), c.left) << c.held;
  }
}

TEST_F(HudHintsTest, RefusalsReplayTheFeedbackFromItsStart) {
  engine.prefs().set_int("TotalCoin", 10);
  gui->HintPanelActiveTrue();
  run_seconds(0.5);
  // The tolerance is a little more than one frame of 1/60 second.
  EXPECT_NEAR(not_enough_coins->clip_time(kCoinClip), 0.5f, 0.02f);
  gui->HintPanelActiveTrue();
  EXPECT_NEAR(not_enough_coins->clip_time(kCoinClip), 0.0f, 0.001f);
  EXPECT_EQ(coins(), 10);
}

// With 80 coins the price could be paid, so an unchanged total shows that the missing panel stops
// the method before it takes coins. The failure is expected as one logged error naming the method.
TEST_F(HudHintsTest, AHintPanelMissingFromTheSceneTakesNoCoins) {
  engine.prefs().set_int("TotalCoin", 80);
  gui->HintCanvasPanel = nullptr;
  engine.guarded(*gui, "HintPanelActiveTrue", [&] { gui->HintPanelActiveTrue(); });
  EXPECT_EQ(coins(), 80);
  EXPECT_EQ(logged(LogLevel::kError, "HintPanelActiveTrue"), 1);
}

// Follows one balance: 60 minus 50 leaves 10, which is too little for a second opening, so the
// offer appears and its 100 brings the total to 110.
TEST_F(HudHintsTest, ClosingThePanelShowsTheCoinsGoneAndTheOfferPaysAHundred) {
  engine.prefs().set_int("TotalCoin", 60);
  gui->HintPanelActiveTrue();
  gui->HintPanelActiveFalse();
  EXPECT_FALSE(gui->HintCanvasPanel->active_self());
  EXPECT_TRUE(coins_subtracted->IsPlaying(kCoinClip));
  EXPECT_EQ(coins(), 10);

  gui->HintPanelActiveTrue();
  ASSERT_TRUE(gui->Hintreward->active_self());
  gui->GiveCash();
  EXPECT_FALSE(gui->Hintreward->active_self());
  EXPECT_EQ(coins(), 110);
}

}  // namespace
}  // namespace gallows::testing
