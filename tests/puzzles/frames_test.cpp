/*
 * Tests the two frames that run a puzzle's countdown and ending, Puzzle_CompleteCheck and
 * Level_Check. The tests write the static counters of Pattren_match directly, where a puzzle's
 * pieces would, and step a frame for the open frame component to compare them with the number
 * needed. Completing pays 100 coins, running out of time shows a failed panel, and both put
 * counters back to 0. The rest covers pausing, hints and what closing a root restores.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "progress/pattren_match.h"
#include "puzzles/pin_forward.h"
#include "puzzles/puzzle_common.h"
#include "puzzles/puzzle_fixture.h"
#include "puzzles/puzzle_frames.h"

namespace gallows::testing {
namespace {

TEST(PuzzleCountdownText, MinutesAndTwoDigitSecondsAfterABlank) {
  // Fractions are cut off, not rounded: 59.99 stays at 0:59, and 75.4 is one minute and 15
  // seconds.
  const std::pair<double, const char*> cases[] = {
      {75.4, " 1:15"}, {9.9, " 0:09"}, {0.5, " 0:00"}, {60.0, " 1:00"}, {59.99, " 0:59"}};
  for (const auto& [seconds, shown] : cases)
    EXPECT_EQ(game::puzzles::countdown_text(seconds), shown) << seconds;
}

class FramesTest : public PuzzleTest {
 protected:
  // display and hint are overwritten on each call, so they belong to the root set up last.
  Puzzle_CompleteCheck& pattern(int index, const char* tag, int needed, float seconds) {
    GameObject& r = root(index);
    r.set_tag(tag);
    auto* frame = r.add_component<Puzzle_CompleteCheck>();
    frame->totalMatchedPatterens = needed;
    frame->Puzzle_Tym = seconds;
    display = text(r, "Countdown");
    frame->Puzzle_tym_textDisplay = display;
    hint = child(r, "Hint");
    frame->Tutorial = hint;
    return *frame;
  }
  Text* display = nullptr;
  GameObject* hint = nullptr;
};

TEST_F(FramesTest, TheCounterReachingItsNumberCompletesThePuzzleAndPays) {
  open();
  pattern(0, "4SkullPuzzle", 3, 90);
  open_puzzle_now(1);
  // Two of three must leave the puzzle open, which shows that the count has to be reached.
  Pattren_match::skull_twister_count = 2;
  frames(1);
  EXPECT_TRUE(root(0).active_self());
  Pattren_match::skull_twister_count = 3;
  frames(1);
  EXPECT_FALSE(root(0).active_self());
  EXPECT_EQ(coins(), 100);
  EXPECT_EQ(granted_panels(), 1);
  // A counter left at 3 would count towards the next puzzle opened.
  EXPECT_EQ(Pattren_match::skull_twister_count, 0);
  EXPECT_EQ(logged(LogLevel::kInfo, "skull_twister_count"), 1);
}

TEST_F(FramesTest, EachCounterCompletesAndNoneNeededCompletesAtOnce) {
  open();
  pattern(1, "MusicPuzzel", 2, 90);
  open_puzzle_now(2);
  Pattren_match::pathLength = 2;
  frames(1);
  EXPECT_FALSE(root(1).active_self());
  EXPECT_EQ(logged(LogLevel::kInfo, "pathLength"), 1);

  pattern(0, "4SkullPuzzle", 0, 90);
  open_puzzle(1);
  // Opening alone does not complete it; the comparison, 0 against 0, is made in the next frame.
  EXPECT_TRUE(root(0).active_self());
  frames(1);
  EXPECT_FALSE(root(0).active_self()) << "all counters start at 0";
  // 100 from each of the two puzzles.
  EXPECT_EQ(coins(), 200);
}

TEST_F(FramesTest, TimeOutFailsOnceAndALastMatchInThatFrameDoesNotSave) {
  open();
  pattern(0, "4SkullPuzzle", 1, 1.0f);
  open_puzzle_now(1);
  run_seconds(0.95);
  EXPECT_TRUE(root(0).active_self());
  Pattren_match::skull_twister_count = 1;
  Pattren_match::pathLength = 3;
  // Less than one frame at 60 a second, about 0.017 s, so the time runs out in the same frame in
  // which the count is reached. The time-out wins.
  Puzzle_CompleteCheck::instance->puzzle_tym_left = 0.01f;
  frames(1);
  EXPECT_FALSE(root(0).active_self());
  EXPECT_EQ(failed_panels(), 1);
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(Pattren_match::pathLength, 0);
  // More frames after the failure must not add a second panel.
  frames(3);
  EXPECT_EQ(failed_panels(), 1);
}

TEST_F(FramesTest, PausedTheClockStandsStillButAMatchStillCompletes) {
  open();
  Puzzle_CompleteCheck& frame = pattern(0, "4SkullPuzzle", 1, 30);
  open_puzzle_now(1);
  frames(1);
  const std::string shown = display->text;
  // A true PlayOn holds the clock: 40 s pass on a puzzle of 30 s without a time-out.
  frame.PlayOn = true;
  run_seconds(40);
  EXPECT_TRUE(root(0).active_self());
  EXPECT_EQ(display->text, shown);
  Pattren_match::skull_twister_count = 1;
  frames(1);
  EXPECT_FALSE(root(0).active_self());
  EXPECT_EQ(coins(), 100);
}

TEST_F(FramesTest, TheHintGoesWithTheFirstTriggerMatchOnlyInTheGameplayScene) {
  open();
  pattern(1, "MusicPuzzel", 3, 90);
  open_puzzle_now(2);
  // Frames without a match leave the hint up, so its going below is due to the match.
  frames(2);
  EXPECT_TRUE(hint->active_self());
  Pattren_match::pathLength = 1;
  frames(1);
  EXPECT_FALSE(hint->active_self());
}

TEST_F(FramesTest, ClosingASketchRootGivesItsTriggersTheirCollidersBack) {
  open();
  Puzzle_CompleteCheck& frame = pattern(1, "MusicPuzzel", 3, 90);
  std::vector<CircleCollider2D*> colliders;
  for (int i = 0; i < 3; ++i) {
    GameObject* trigger = child(root(1), "Trigger" + std::to_string(i));
    colliders.push_back(trigger->add_component<CircleCollider2D>());
    frame.Bots.push_back(trigger);
  }
  open_puzzle_now(2);
  for (auto* c : colliders) c->set_enabled(false);
  // Two of three, so the root is closed with the puzzle unfinished.
  Pattren_match::pathLength = 2;
  close_puzzle();
  for (auto* c : colliders) EXPECT_TRUE(c->enabled());
  EXPECT_EQ(Pattren_match::pathLength, 0);
}

TEST_F(FramesTest, ClosingThePinPuzzlePutsThePinBackButNotTheDodgeToken) {
  open();
  GameObject* stations[2];
  for (int i = 0; i < 2; ++i) {
    // Both roots get the same parts and differ only in tag, so the different outcome on closing
    // cannot come from their set-up.
    GameObject& r = root(i == 0 ? 3 : 6);
    r.set_tag(i == 0 ? "AssaianCreedPuzzle" : "CircleRotatingPuzzel");
    auto* check = r.add_component<Level_Check>();
    check->Puzzle_Tym = 90;
    check->Puzzle_tym_textDisplay = text(r, "Countdown");
    // Created inactive, so that finding it active later shows the frame switched it on.
    GameObject* token = child(r, "Token", false);
    token->transform().set_position({1, 0, 0});
    auto* pin = token->add_component<Player_lerping>();
    stations[i] = child(r, "Station");
    stations[i]->transform().set_position({4, 2, 0});
    pin->Positions = {token, stations[i]};
    check->Player = token;
  }
  for (int number : {4, 7}) {
    open_puzzle_now(number);
    GameObject& token = *Level_Check::Instance->Player;
    EXPECT_TRUE(token.active_self()) << "the frame switches its token on";
    token.get_component<Player_lerping>()->MOveforward();
    // The token starts at x = 1 and the station is at x = 4; the move is complete as soon as the
    // call returns.
    EXPECT_EQ(token.transform().position().x, 4);
    close_puzzle();
    // Puzzle 4 puts its pin back at 1, while the token of puzzle 7 stays at 4.
    EXPECT_EQ(token.transform().position().x, number == 4 ? 1 : 4) << number;
  }
}

TEST_F(FramesTest, TheLevelCheckTimesOutAndHidesItsHintAfterFifteenSeconds) {
  open();
  GameObject& r = root(3);
  r.set_tag("AssaianCreedPuzzle");
  auto* check = r.add_component<Level_Check>();
  check->Puzzle_Tym = 20;
  check->Puzzle_tym_textDisplay = text(r, "Countdown");
  check->Player = child(r, "Pin");
  GameObject* overlay = child(r, "Hint");
  check->Tutorial = overlay;
  open_puzzle_now(4);
  // The hint is looked at 14.5 s and 15.5 s after opening. At the second point 20 - 15.5 = 4.5 s
  // remain, shown as 0:04, and 5 s more pass the limit.
  run_seconds(14.5);
  EXPECT_TRUE(overlay->active_self());
  run_seconds(1);
  EXPECT_FALSE(overlay->active_self());
  EXPECT_EQ(check->Puzzle_tym_textDisplay->text, " 0:04");
  run_seconds(5);
  EXPECT_FALSE(r.active_self());
  EXPECT_EQ(failed_panels(), 1);
}

}  // namespace
}  // namespace gallows::testing
