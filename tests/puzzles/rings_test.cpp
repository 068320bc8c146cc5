/*
 * Stops rings while a piece orbits them, and checks that a stop counts only when the piece is on
 * the marker. Most tests set orbit->entered by hand and then press, through on_pointer_down() on
 * the ring or Stopit() for a ring with a controller. Matches go to static counters,
 * skull_twister_count for the first kind and Twist_of_hollow for the second. Rings are built
 * between open() and open_puzzle_now(), whose single frame starts them.
 */
#include <gtest/gtest.h>

#include "platform/anim/animation.h"
#include "progress/pattren_match.h"
#include "puzzles/puzzle_fixture.h"
#include "puzzles/puzzle_frames.h"

namespace gallows::testing {
namespace {

class RingsTest : public PuzzleTest {
 protected:
  // The mix reactor's shape: a ring judged by a piece that orbits it, stopped from the
  // ring's controller, under the clock frame of puzzle 5.
  Ring controller_ring() {
    open();
    GameObject& r = root(4);
    r.set_tag("4inbetweenPuzzel");
    auto* frame = r.add_component<clockPuzzelCheck>();
    frame->Puzzle_Tym = 60;
    // Two matches are wanted but one ring is built, so a single match leaves the puzzle open for
    // further checks.
    frame->totalMatchedPatterens = 2;
    frame->Puzzle_tym_textDisplay = text(r, "Countdown");
    Ring ring = make_ring(r, "Ring", {0, 0, 0});
    // This ring is stopped through its controller, so its own touch collider is off.
    ring.ring->get_component<CircleCollider2D>()->set_enabled(false);
    handle = child(r, "Controller");
    handle->add_component<Animation>();
    ring.rotator->Handel = handle;
    frame->Bots.push_back(ring.piece);
    open_puzzle_now(5);
    return ring;
  }
  GameObject* handle = nullptr;
};

TEST_F(RingsTest, AStopPressOnTheMarkerMatchesAndOneAfterItMissesThenOnlyResumes) {
  open();
  Ring ring = make_ring(root(0), "Ring", {0, 0, 0});
  // The rings are 4 apart and each collider reaches 1.4, so they do not overlap.
  Ring late = make_ring(root(0), "Late", {4, 0, 0});
  open_puzzle_now(1);

  // Stands in for the piece meeting the marker, so the result does not depend on how far the orbit
  // has run.
  ring.orbit->entered = true;
  ring.rotator->on_pointer_down();
  EXPECT_EQ(Pattren_match::skull_twister_count, 1);
  EXPECT_FALSE(ring.ring->get_component<CircleCollider2D>()->enabled());
  EXPECT_TRUE(ring.done->active_self());
  EXPECT_TRUE(correct_played());
  EXPECT_FALSE(ring.rotator->spin_again);

  late.orbit->entered = false;
  late.rotator->on_pointer_down();  // the piece has left the marker
  EXPECT_EQ(Pattren_match::skull_twister_count, 1);
  EXPECT_TRUE(wrong_played());
  EXPECT_FALSE(late.orbit->Working);
  // With the piece on the marker a judged press would raise the count to 2, so an unchanged 1
  // proves that this press only resumes.
  late.orbit->entered = true;
  late.rotator->on_pointer_down();  // a resume press: never judged
  EXPECT_EQ(Pattren_match::skull_twister_count, 1);
  EXPECT_TRUE(late.orbit->Working);
  EXPECT_TRUE(late.rotator->spin_again);
}

TEST_F(RingsTest, AControllerMatchedRingCountsOnceHoweverOftenItsButtonIsPressed) {
  Ring ring = controller_ring();
  ring.orbit->entered = true;
  ring.rotator->Stopit();
  EXPECT_EQ(Pattren_match::Twist_of_hollow, 1);
  EXPECT_FALSE(ring.rotator->enabled());
  EXPECT_FALSE(ring.orbit->enabled());
  EXPECT_FALSE(handle->get_component<Animation>()->enabled());

  // Stops the buzzers, so that a sound heard later comes from the extra presses.
  silence();
  // Four presses would go twice through a stop and resume cycle. If one of them counted, the total
  // would reach the 2 that complete the reactor and the root would close in the frames below.
  for (int press = 0; press < 4; ++press) ring.rotator->Stopit();
  EXPECT_EQ(Pattren_match::Twist_of_hollow, 1);
  EXPECT_FALSE(wrong_played());
  frames(2);
  EXPECT_TRUE(root(4).active_self()) << "one ring of two must not complete the reactor";
}

TEST_F(RingsTest, AReopenedReactorTurnsItsMatchedRingsAndTakesTheirPressesAgain) {
  Ring ring = controller_ring();
  ring.orbit->entered = true;
  ring.rotator->Stopit();
  close_puzzle();
  EXPECT_FALSE(ring.done->active_self());
  open_puzzle_now(5);
  EXPECT_TRUE(ring.rotator->enabled());
  EXPECT_TRUE(ring.rotator->spin_again);
  EXPECT_EQ(Pattren_match::Twist_of_hollow, 0);
  ring.orbit->entered = true;
  ring.rotator->Stopit();
  // The count went back to 0 on reopening, so the second match gives 1 and not 2.
  EXPECT_EQ(Pattren_match::Twist_of_hollow, 1);
}

TEST_F(RingsTest, ClosingAndReopeningKeepsTheAnglesWhereTheyStood) {
  open();
  Ring ring = make_ring(root(0), "Ring", {0, 0, 0});
  ring.orbit->RotateSpeed = 1;
  open_puzzle_now(1);
  run_seconds(1);
  // Both values are saved before closing, because the same components turn on from them after
  // reopening.
  const float spin = ring.rotator->x;
  const float orbit = ring.orbit->_angle;
  EXPECT_NEAR(spin, 30, 1.0);
  close_puzzle();
  open_puzzle_now(1);
  EXPECT_NEAR(ring.rotator->x, spin + 0.5f, 0.6f);  // one frame on, not back at 0
  // The tolerance takes in the one frame that reopening runs, but not a restart from the
  // beginning.
  EXPECT_NEAR(ring.orbit->_angle, orbit, 0.05f);
}

TEST_F(RingsTest, SpinDirectionAndAStillRingThatIsStillJudged) {
  open();
  Ring forward = make_ring(root(0), "Forward", {0, 0, 0});
  Ring reverse = make_ring(root(0), "Reverse", {4, 0, 0});
  reverse.rotator->Reverse = true;
  Ring still = make_ring(root(0), "Still", {8, 0, 0});
  still.rotator->speed = 0;
  open_puzzle_now(1);
  // At a speed of 30 one second gives about 30 in either direction, and the limits of 25 leave
  // room for frame timing.
  run_seconds(1);
  EXPECT_GT(forward.rotator->x, 25);
  EXPECT_LT(reverse.rotator->x, -25);
  EXPECT_EQ(still.rotator->x, 0);
  // A speed of 0 stops the ring's own spin only. The press is judged by the piece and the marker,
  // so the ring can still be matched.
  still.orbit->entered = true;
  still.rotator->on_pointer_down();
  EXPECT_EQ(Pattren_match::skull_twister_count, 1);
}

TEST_F(RingsTest, TheOrbitStartsAboveTheCentreAndRunsClockwise) {
  open();
  Ring ring = make_ring(root(0), "Ring", {2, 3, 0});
  ring.orbit->RotateSpeed = 1;
  open_puzzle_now(1);
  // Centre (2, 3) and Radius 1 put the start at (2, 4). One frame later x is slightly above 2 and
  // y still close to 4; an anticlockwise orbit would bring x below 2.
  const Vec3 p = ring.piece->transform().position();
  EXPECT_GT(p.x, 2.0f);  // a little way clockwise from straight above
  EXPECT_LT(p.x, 2.1f);
  EXPECT_NEAR(p.y, 4.0f, 0.01f);
  EXPECT_NEAR(p.z, 0.0f, 1e-6f);
}

TEST_F(RingsTest, AMatchedStageRingShowsTheNextAndKeepsTheCount) {
  open();
  GameObject& r = root(5);
  r.set_tag("ChinessLanguagePuzzel");
  GameObject* rings = child(r, "Rings");
  rings->set_tag("AlphaBots");
  Ring first = make_ring(*rings, "Ring1", {0, 0, 0});
  Ring second = make_ring(*rings, "Ring2", {4, 0, 0});
  // Hidden at first, so only the match of the first ring can bring it up.
  second.ring->set_active(false);
  // The stage component sits on the first ring's piece and links the ring to hide from play with
  // the one to show next.
  auto* stage = first.piece->add_component<RoundCompleteCheck>();
  stage->NextRound = second.ring;
  stage->ThisRound = first.ring;
  auto* frame = r.add_component<Puzzle_CompleteCheck>();
  frame->Puzzle_Tym = 60;
  frame->totalMatchedPatterens = 2;
  frame->Puzzle_tym_textDisplay = text(r, "Countdown");
  frame->Bots = {first.ring, second.ring};
  frame->MainRings = {first.ring, second.ring};
  open_puzzle_now(6);

  first.orbit->entered = true;
  first.rotator->on_pointer_down();
  // The stage change gets a frame to happen after the press.
  frames(1);
  EXPECT_TRUE(second.ring->active_self());
  EXPECT_FALSE(first.piece->active_self());
  EXPECT_FALSE(first.rotator->enabled());
  EXPECT_EQ(Pattren_match::skull_twister_count, 1) << "the next stage's ring keeps the count";

  close_puzzle();
  // Closing has to undo the whole stage change, or the next opening would begin with the second
  // ring showing and the first one without its piece.
  EXPECT_FALSE(second.ring->active_self());
  EXPECT_TRUE(first.piece->active_self());
  EXPECT_FALSE(stage->Done);
  EXPECT_TRUE(first.rotator->enabled());
}

TEST_F(RingsTest, TheBuzzersAreSilentWhileSoundIsOff) {
  open();
  Ring hit = make_ring(root(0), "Hit", {0, 0, 0});
  Ring miss = make_ring(root(0), "Miss", {4, 0, 0});
  open_puzzle_now(1);
  // Set while the puzzle is already open, so the setting has to take effect without a new opening.
  engine.prefs().set_int("SoundOff", 1);
  hit.orbit->entered = true;
  hit.rotator->on_pointer_down();
  miss.rotator->on_pointer_down();
  // A count of 1 shows that one press matched and the other missed, so each buzzer had a reason to
  // sound.
  EXPECT_EQ(Pattren_match::skull_twister_count, 1);
  EXPECT_FALSE(correct_played());
  EXPECT_FALSE(wrong_played());
}

TEST_F(RingsTest, AChildPieceOrbitsOnlyWhileItsParentsPieceWorks) {
  open();
  Ring ring = make_ring(root(0), "Ring", {0, 0, 0});
  GameObject* moon = child(*ring.piece, "Moon");
  auto* moon_orbit = moon->add_component<Circle_rorator>();
  // The moon circles the piece, which itself circles the ring.
  moon_orbit->Circle = ring.piece;
  moon->add_component<parentcheck>();
  open_puzzle_now(1);
  frames(1);
  EXPECT_TRUE(moon_orbit->enabled());
  // Only the parent piece is changed. parentcheck carries the change to the moon's enabled state,
  // and one frame is allowed for that.
  ring.orbit->Working = false;
  frames(1);
  EXPECT_FALSE(moon_orbit->enabled());
  ring.orbit->Working = true;
  frames(1);
  EXPECT_TRUE(moon_orbit->enabled());
}

}  // namespace
}  // namespace gallows::testing
