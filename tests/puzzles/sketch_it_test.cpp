/*
 * Tests a trigger that slides between two track ends and has to be touched near a target height.
 * Puzzle_circle_behaviour moves it and shows the height, while Pointer_stop judges the touch, adds
 * a match to the static pathLength and halts the motion. Opening the puzzle draws a new target, so
 * the tests set their own only after build(), usually through stop_at().
 */
#include <gtest/gtest.h>

#include "platform/anim/animation.h"
#include "platform/render/sprite_renderer.h"
#include "progress/pattren_match.h"
#include "puzzles/puzzle_common.h"
#include "puzzles/puzzle_fixture.h"
#include "puzzles/puzzle_frames.h"
#include "puzzles/sketch_it.h"

namespace gallows::testing {
namespace {

TEST(SketchNumbers, OneDecimalHalvesToEvenAndShortestForm) {
  // 2.25 and 0.75 are exact in binary and lie halfway, so they go to the even digits 2.2 and 0.8.
  // 3.97 rounds to 4.0, and the zero decimal is dropped.
  const std::pair<double, const char*> cases[] = {{2.34, "2.3"}, {2.0, "2"},  {2.25, "2.2"},
                                                  {0.75, "0.8"}, {3.97, "4"}, {0.4, "0.4"}};
  for (const auto& [value, shown] : cases)
    EXPECT_EQ(game::puzzles::one_decimal(value), shown) << value;
}

class SketchItTest : public PuzzleTest {
 protected:
  // One trigger on a track from (0, 0.1) to (0.02, 4) in puzzle 2's root.
  void build(float speed = 0.02f) {
    open();
    GameObject& r = root(1);
    r.set_tag("MusicPuzzel");
    end_a = child(r, "EndA");
    end_a->transform().set_position({0, 0.1f, 0});
    end_b = child(r, "EndB");
    end_b->transform().set_position({0.02f, 4, 0});
    marker = child(r, "Marker");
    marker->transform().set_position({1, 0, 0});
    trigger = child(r, "Trigger");
    trigger->transform().set_position({0.01f, 2, 0});
    sprite = trigger->add_component<SpriteRenderer>();
    collider = trigger->add_component<CircleCollider2D>();
    // The glow is the trigger's first child, the one whose animation a match stops.
    glow = child(*trigger, "Glow")->add_component<Animation>();
    stop = trigger->add_component<Pointer_stop>();
    stop->abcvre = text(r, "Target");
    stop->StopingPoint = &marker->transform();
    motion = trigger->add_component<Puzzle_circle_behaviour>();
    motion->pointA = &end_a->transform();
    motion->pointB = &end_b->transform();
    motion->YaxiesValue = text(r, "Height");
    motion->speed = speed;
    auto* frame = r.add_component<Puzzle_CompleteCheck>();
    frame->Puzzle_Tym = 600;
    // Nine matches are wanted and one trigger exists, so a single match does not end the puzzle.
    frame->totalMatchedPatterens = 9;
    frame->Puzzle_tym_textDisplay = text(r, "Countdown");
    frame->Bots = {trigger};
    open_puzzle_now(2);
  }
  // Puts the trigger at a height, sets its target and touches it.
  void stop_at(float height, float target = 2.34f) {
    // Target and height are set right before the touch with no frame between, so neither the
    // motion nor a new draw can change them.
    stop->MatchNumber = target;
    trigger->transform().set_position({0.01f, height, 0});
    stop->on_pointer_down();
  }

  GameObject *end_a = nullptr, *end_b = nullptr, *marker = nullptr, *trigger = nullptr;
  SpriteRenderer* sprite = nullptr;
  CircleCollider2D* collider = nullptr;
  Animation* glow = nullptr;
  Pointer_stop* stop = nullptr;
  Puzzle_circle_behaviour* motion = nullptr;
};

TEST_F(SketchItTest, AStopWithinTheToleranceMatchesBothEndsIncluded) {
  // The tolerance is 0.3 around 2.34: 2.05 and 2.63 are 0.29 off and match, while 2.0 is 0.34 off
  // and 2.7 is 0.36 off. Measured from the rounded label, 2.3, the height 2.63 would be 0.33 off
  // and miss.
  const std::pair<float, bool> cases[] = {{2.1f, true},  {2.6f, true},  {2.0f, false},
                                          {2.7f, false}, {2.05f, true}, {2.63f, true}};
  build();
  for (const auto& [height, matches] : cases) {
    // A buzzer from the previous case may still be playing.
    silence();
    stop_at(height);
    EXPECT_EQ(stop->matched, matches) << height;
    // The count is 1 and not a running total, because closing and reopening at the end of the loop
    // clears it.
    EXPECT_EQ(Pattren_match::pathLength, matches ? 1.0f : 0.0f) << height;
    EXPECT_EQ(collider->enabled(), !matches) << height;
    EXPECT_EQ(sprite->color.g, matches ? 1.0f : 0.0f) << height;
    EXPECT_EQ(matches ? correct_played() : wrong_played(), true) << height;
    EXPECT_FALSE(motion->enabled());
    close_puzzle();  // the next opening starts fresh, with the collider back
    open_puzzle_now(2);
  }
}

TEST_F(SketchItTest, TheLabelAndMarkerShowTheRoundedTargetThatIsJudgedUnrounded) {
  build();
  stop->MatchNumber = 2.34f;
  close_puzzle();
  open_puzzle_now(2);  // a new opening draws a new target
  // These limits keep the whole tolerance on the track: 0.4 - 0.3 = 0.1 is the lower end, and 3.67
  // + 0.3 = 3.97 is just under the upper end at 4.
  EXPECT_GE(stop->MatchNumber, 0.4f);
  EXPECT_LE(stop->MatchNumber, 3.67f);
  EXPECT_EQ(stop->abcvre->text, game::puzzles::one_decimal(stop->MatchNumber));
  EXPECT_NEAR(marker->transform().position().y, stop->StopingY, 1e-5f);
  // The marker follows the target in height only and keeps the x that build() gave it.
  EXPECT_EQ(marker->transform().position().x, 1);
}

TEST_F(SketchItTest, AfterAMissTheNextTouchRunsOnAndTheOneAfterIsJudged) {
  build();
  stop_at(1.0f);
  EXPECT_EQ(sprite->color.r, 1.0f);
  EXPECT_FALSE(motion->enabled());
  // 2.3 is only 0.04 from the target, so a judged touch would have counted.
  stop_at(2.3f);  // run on, never judged
  EXPECT_TRUE(motion->enabled());
  EXPECT_EQ(Pattren_match::pathLength, 0);
  EXPECT_EQ(sprite->color.g, 1.0f);
  stop_at(2.3f);
  EXPECT_TRUE(stop->matched);
  EXPECT_FALSE(glow->enabled()) << "a match stops the first child's animation";
}

TEST_F(SketchItTest, TheTriggerRunsToItsFirstEndTurnsAndShowsItsHeight) {
  build(0.05f);
  int frames_down = 0;
  // The cap ends the loop even if the turn never comes, and the check below then fails.
  while (!motion->isreached && frames_down < 100) {
    frames(1);
    ++frames_down;
  }
  // 1.9 down at 0.05 a frame, then the frame that finds it at the end turns it.
  EXPECT_NEAR(frames_down, 38, 2);
  // One step up from the end at 0.1 gives 0.15, and the tolerance allows about one step either
  // way.
  EXPECT_NEAR(trigger->transform().position().y, 0.15f, 0.051f);
  frames(10);
  // Ten more steps of 0.05 add 0.5 to the 0.15 above.
  EXPECT_NEAR(trigger->transform().position().y, 0.65f, 0.11f);
  // The label stands one step of 0.05 behind the position while the trigger climbs.
  EXPECT_EQ(motion->YaxiesValue->text,
            game::puzzles::one_decimal(trigger->transform().position().y - 0.05));
}

TEST_F(SketchItTest, OnTargetTellsToolsWhetherAStopNowWouldMatch) {
  build();
  stop->MatchNumber = 1.0f;
  // 1.3 lies on the edge of the 0.3 tolerance around 1.0 and still matches, while 1.31 is just
  // outside.
  trigger->transform().set_position({0, 1.3f, 0});
  EXPECT_TRUE(stop->on_target());
  trigger->transform().set_position({0, 1.31f, 0});
  EXPECT_FALSE(stop->on_target());
}

}  // namespace
}  // namespace gallows::testing
