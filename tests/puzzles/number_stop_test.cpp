/*
 * Plays the number puzzle by setting the digit a slot shows, pressing Stop() and checking colours,
 * counters, buzzers and panels. build() assembles the puzzle in its root and opens it; show() and
 * the accessors rely on the lists that this fills, so it comes first in each test. Presses are
 * checked at once, while completion and the time limit get frames to take effect.
 */
#include <gtest/gtest.h>

#include "platform/anim/animation.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "progress/pattren_match.h"
#include "puzzles/number_stop.h"
#include "puzzles/puzzle_fixture.h"

namespace gallows::testing {
namespace {

class NumberStopTest : public PuzzleTest {
 protected:
  // Puzzle 3 with `slots` slots and ten target and decoy texts.
  void build(int slots = 10, float seconds = 120) {
    open();
    // Roots are indexed from 0 and open_puzzle_now() counts from 1, so root(2) is puzzle 3.
    GameObject& r = root(2);
    r.set_tag("RandomNumberPuzzle");
    puzzle = r.add_component<StringCountMatcher>();
    puzzle->Puzzle_Tym = seconds;
    puzzle->Puzzle_tym_textDisplay = text(r, "Countdown");
    for (int i = 0; i < 10; ++i) {
      puzzle->Dumystrings.push_back(text(r, "Copy"));
      puzzle->Dumystrings2.push_back(text(r, "Decoy"));
    }
    for (int i = 0; i < slots; ++i) {
      puzzle->Orignal_String_text.push_back(text(r, "Target"));
      GameObject* slot = child(r, "Slot" + std::to_string(i + 1));
      auto* plate = slot->add_component<Image>();
      slot->add_component<Button>();
      slot->add_component<Animation>();
      // The inactive mark has to be the slot's first child, because the match test finds it with
      // child(0).
      child(*slot, "DoneMark", false);
      Text* digit = text(*slot, "Digit");
      digit->game_object().add_component<Random_generator>();
      puzzle->Matching_Colour.push_back(plate);
      puzzle->Random_Spawn_Text.push_back(digit);
    }
    open_puzzle_now(3);
  }
  // Takes slot numbers from 1, as Stop() does, so slot 1 is element 0.
  Random_generator& digit(int slot) const {
    return *puzzle->Random_Spawn_Text[slot - 1]->get_component<Random_generator>();
  }
  Image& plate(int slot) const { return *puzzle->Matching_Colour[slot - 1]; }
  // Sets what slot `slot` shows so that a freeze matches or misses.
  void show(int slot, bool matching) {
    // A target of 5 gives 5 for a match and (5 + 1) % 6 = 0 for a miss, so even a miss shows a
    // digit from 0 to 5.
    digit(slot).Currentno = (puzzle->Orignal_String[slot - 1] + (matching ? 0 : 1)) % 6;
  }

  StringCountMatcher* puzzle = nullptr;
};

TEST_F(NumberStopTest, AMatchTurnsTheSlotGreenCountsOnceAndTakesNoMorePresses) {
  build();
  show(2, true);
  puzzle->Stop(2);
  EXPECT_EQ(Pattren_match::string_matcheing, 1);
  EXPECT_EQ(plate(2).color.g, 1.0f);
  EXPECT_EQ(plate(2).color.r, 0.0f);
  EXPECT_FALSE(plate(2).get_component<Button>()->interactable);
  EXPECT_FALSE(plate(2).get_component<Animation>()->enabled());
  EXPECT_TRUE(plate(2).transform().child(0).game_object().active_self());
  EXPECT_FALSE(digit(2).enabled());
  EXPECT_TRUE(correct_played());
}

TEST_F(NumberStopTest, AfterAMissTheNextPressRestartsTheSlotPressed) {
  build();
  show(3, false);
  puzzle->Stop(3);
  EXPECT_EQ(plate(3).color.r, 1.0f);
  EXPECT_EQ(plate(3).color.g, 0.0f);
  EXPECT_EQ(puzzle->a, 1);
  EXPECT_TRUE(wrong_played());

  puzzle->Stop(5);  // restarts slot 5, which was running anyway
  EXPECT_TRUE(digit(5).enabled());
  // The press acts on slot 5 alone, so the missed slot stays red and frozen.
  EXPECT_EQ(plate(3).color.r, 1.0f);
  EXPECT_FALSE(digit(3).enabled());
  EXPECT_EQ(logged(LogLevel::kInfo, "PhelaClick"), 1);

  puzzle->Stop(3);  // freezes slot 3 again at the same digit: another miss
  EXPECT_EQ(puzzle->a, 1);
  puzzle->Stop(3);
  EXPECT_TRUE(digit(3).enabled());
  // The digit still misses, so full green here means that the restart lifted the miss colour,
  // whose green is 0.
  EXPECT_EQ(plate(3).color.g, 1.0f);
}

TEST_F(NumberStopTest, PressesOfSlotsThatDoNotExistAreIgnored) {
  build(4);
  // With four slots, 5 is the first number past the end, and 0 and -3 would index before the first
  // element.
  for (int index : {0, 5, 12, -3}) puzzle->Stop(index);
  EXPECT_EQ(puzzle->a, 2);
  EXPECT_EQ(Pattren_match::string_matcheing, 0);
}

TEST_F(NumberStopTest, RunningDigitsChangeEveryThreeQuartersOfASecondOfGameTime) {
  build();
  Random_generator& d = digit(1);
  EXPECT_GT(d.timeleft, 0.7f);  // the first digit came on the first frame
  engine.set_time_scale(0);
  run_seconds(5);
  EXPECT_GT(d.timeleft, 0.7f);
  engine.set_time_scale(1);
  // Just past the 0.75 s interval: timeleft is high again only if it was refilled, as it would
  // otherwise be near or below zero.
  run_seconds(0.76);
  EXPECT_GT(d.timeleft, 0.7f) << "a new digit after 0.75 s";
  EXPECT_GE(d.Currentno, 0);
  EXPECT_LE(d.Currentno, 5);
}

TEST_F(NumberStopTest, TheTenthMatchCompletesAndReopeningDrawsNewTargets) {
  build();
  for (int slot = 1; slot <= 10; ++slot) {
    show(slot, true);
    puzzle->Stop(slot);
  }
  frames(1);
  EXPECT_FALSE(root(2).active_self());
  EXPECT_EQ(coins(), 100);
  EXPECT_EQ(Pattren_match::string_matcheing, 0);
  // A copy, because reopening changes the list that items() reads.
  std::vector<int> before = puzzle->Orignal_String.items();
  bool redrawn = false;
  // A new draw may equal the old one by chance, so one difference in up to five openings is
  // enough.
  for (int attempt = 0; attempt < 5 && !redrawn; ++attempt) {
    open_puzzle_now(3);
    redrawn = puzzle->Orignal_String.items() != before;
    close_puzzle();
  }
  EXPECT_TRUE(redrawn);
}

// Both endings fall due in one frame: all ten matches are in before the clock is cut to 0.01 s.
// The win has to take precedence.
TEST_F(NumberStopTest, ALastMatchOnTheFrameTheTimeRunsOutStaysAWin) {
  build(10, 5);
  for (int slot = 1; slot <= 10; ++slot) {
    show(slot, true);
    puzzle->Stop(slot);
  }
  puzzle->puzzle_tym_left = 0.01f;  // this frame takes the last of the time
  frames(1);
  EXPECT_FALSE(root(2).active_self());
  EXPECT_EQ(coins(), 100);
  EXPECT_EQ(granted_panels(), 1);
  EXPECT_EQ(failed_panels(), 0) << "a solved puzzle is never failed in the same frame";
}

TEST_F(NumberStopTest, TimeRunningOutFailsThePuzzle) {
  build(10, 2);
  // The extra 0.1 s leaves room for a frame that finds the 2 s used up.
  run_seconds(2.1);
  EXPECT_FALSE(root(2).active_self());
  EXPECT_EQ(failed_panels(), 1);
}

}  // namespace
}  // namespace gallows::testing
