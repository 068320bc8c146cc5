/*
 * Plays the circle puzzle by handing tagged colliders to the token's trigger handler, without any
 * physics. build puts a Level_Check and a CirclePlayer on root 6, wires their texts, image and
 * bar, and opens the puzzle; the tests then read lives, flash colour, panels and coins.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "puzzles/circle_dodge.h"
#include "puzzles/puzzle_fixture.h"
#include "puzzles/puzzle_frames.h"

namespace gallows::testing {
namespace {

class CircleDodgeTest : public PuzzleTest {
 protected:
  void build() {
    open();
    GameObject& r = root(6);
    r.set_tag("CircleRotatingPuzzel");
    auto* check = r.add_component<Level_Check>();
    check->Puzzle_Tym = 90;
    check->Puzzle_tym_textDisplay = text(r, "Countdown");
    GameObject* token = child(r, "Token");
    check->Player = token;
    player = token->add_component<CirclePlayer>();
    player->SurviveChanceText = text(r, "Lives");
    player->ConnectorImage = child(r, "Connector")->add_component<Image>();
    player->MovingBar = child(r, "Bar")->add_component<Scrollbar>();
    // Pure red differs from white in its green part, so the tests read color.g alone: 0 is red and
    // 1 is white.
    player->whateverColor = {1, 0, 0, 1};
    GameObject* circle = child(r, "Circle");
    circle->set_tag("CircleA");
    circle_collider = circle->add_component<CircleCollider2D>();
    GameObject* goal = child(r, "Exit");
    goal->set_tag("DestinationPoint");
    goal_collider = goal->add_component<CircleCollider2D>();
    // Puzzle numbers count from 1 and roots from 0, so root 6 is puzzle 7.
    open_puzzle_now(7);
  }
  void hit() { player->on_trigger_enter_2d(*circle_collider); }

  CirclePlayer* player = nullptr;
  CircleCollider2D *circle_collider = nullptr, *goal_collider = nullptr;
};

TEST_F(CircleDodgeTest, ThreeHitsLeaveNoLifeAndTheFourthFails) {
  build();
  // Lives go 3, 2, 1, 0. Reaching 0 leaves the puzzle open, and only a further hit fails it.
  for (int i = 0; i < 3; ++i) hit();
  EXPECT_EQ(player->SurviveChance, 0);
  EXPECT_EQ(player->SurviveChanceText->text, "0");
  EXPECT_EQ(engine.app().vibrations, 3);
  frames(1);
  EXPECT_TRUE(root(6).active_self());
  hit();
  EXPECT_FALSE(root(6).active_self());
  EXPECT_EQ(failed_panels(), 1);
  EXPECT_EQ(logged(LogLevel::kInfo, "Wargae"), 1);
}

TEST_F(CircleDodgeTest, TheExitCompletesEvenWithNoLifeLeft) {
  build();
  for (int i = 0; i < 3; ++i) hit();
  player->on_trigger_enter_2d(*goal_collider);
  EXPECT_FALSE(root(6).active_self());
  EXPECT_EQ(coins(), 100);
}

TEST_F(CircleDodgeTest, OverlappingFlashesEndWhite) {
  build();
  hit();
  frames(1);
  EXPECT_EQ(player->ConnectorImage->color.g, 1.0f);  // each flash begins white
  run_seconds(0.15);
  EXPECT_EQ(player->ConnectorImage->color.g, 0.0f);
  run_seconds(0.4);
  // Comes about 0.57 s after the first hit, while that flash is still running.
  hit();
  run_seconds(0.5);  // the first flash is over
  int red_frames = 0;
  // The colour alternates during a flash, so red is counted over 24 frames, or 0.4 s, instead of
  // being expected in one particular frame.
  for (int i = 0; i < 24; ++i) {
    frames(1);
    red_frames += player->ConnectorImage->color.g == 0.0f;
  }
  EXPECT_GT(red_frames, 0) << "the second flash runs on alone";
  run_seconds(0.5);
  EXPECT_EQ(player->ConnectorImage->color.g, 1.0f);
}

TEST_F(CircleDodgeTest, EachOpeningRestoresLivesAndTheBar) {
  build();
  hit();
  // Moved off zero so that the reset on reopening can be seen.
  player->MovingBar->set_value(0.7f);
  close_puzzle();
  open_puzzle_now(7);
  EXPECT_EQ(player->SurviveChance, 3);
  EXPECT_EQ(player->SurviveChanceText->text, "3");
  EXPECT_EQ(player->MovingBar->value(), 0);
}

}  // namespace
}  // namespace gallows::testing
