/*
 * Checks how component sequences wait, step and end. One helper component records the frame at
 * which a timed wait resumed, and another leaves a mark at its start and after each resumption, so
 * a test can tell from the marks how far a sequence got. The tests start sequences between frames,
 * run a set number of frames of 1/60 s, and change the time scale, the object's state or the
 * sequence itself along the way. Expected frame numbers are exact, so they depend on each test
 * having a fresh engine.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace gallows::testing {
namespace {

// Counts the frames until a wait of `wait` game seconds resumes.
class Waiter : public Component {
 public:
  double wait = 1.5;
  // Stays at -1 until the wait is over, which lets a test tell "not yet" from any real frame
  // number.
  int resumed_at = -1;
  int steps = 0;
  bool unscaled = false;
  void update() override { ++steps; }
  Sequence run() {
    if (unscaled) {
      co_await unscaled_seconds(wait);
    } else {
      co_await seconds(wait);
    }
    resumed_at = static_cast<int>(engine().frame_index());
  }
};

class SequenceTest : public EngineTest {};

struct ScaleCase {
  float scale;
  // The wait divided by the scaled frame time: 1.5 / (0.5 / 60) = 180, and 1.5 / (0.01 / 60) =
  // 9000.
  int frames_needed;  // at 1/60 s a frame, for a 1.5 s wait
};

class SequenceScaleTest : public SequenceTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(SequenceScaleTest, GameSecondsStretchWithTheTimeScale) {
  const ScaleCase c = GetParam();
  engine.set_time_scale(c.scale);
  auto* w = engine.create_object("W")->add_component<Waiter>();
  w->start_sequence(w->run(), "run");
  const int started = static_cast<int>(engine.frame_index());
  // Stops one frame short, so that the wait is shown to end neither early nor late.
  frames(c.frames_needed - 1);
  EXPECT_EQ(w->resumed_at, -1);
  frames(1);
  EXPECT_EQ(w->resumed_at, started + c.frames_needed);
}

INSTANTIATE_TEST_SUITE_P(Scales, SequenceScaleTest,
                         ::testing::Values(ScaleCase{1.0f, 90}, ScaleCase{0.5f, 180},
                                           ScaleCase{0.01f, 9000}));

TEST_F(SequenceTest, NeverResumesAtTimeScaleZeroButRealTimeWaitsDo) {
  engine.set_time_scale(0);
  auto* scaled = engine.create_object("S")->add_component<Waiter>();
  scaled->start_sequence(scaled->run());
  auto* real = engine.create_object("R")->add_component<Waiter>();
  real->unscaled = true;
  real->start_sequence(real->run());
  // Ten real seconds, far beyond the wait. The unscaled one resumes at frame 1.5 * 60 = 90, while
  // the scaled one gathers no time at all.
  frames(600);
  EXPECT_EQ(scaled->resumed_at, -1);
  EXPECT_EQ(real->resumed_at, 90);
}

TEST_F(SequenceTest, AChangeOfScaleMidWaitCounts) {
  auto* w = engine.create_object("W")->add_component<Waiter>();
  w->wait = 1.0;
  w->start_sequence(w->run());
  frames(30);  // 0.5 s at scale 1
  engine.set_time_scale(0.5f);
  // Each frame now adds only 1/120 s, so the missing 0.5 s takes 60 frames. A wait that fixed its
  // end time at the start would have resumed at frame 60 instead of 90.
  frames(59);  // 0.49 s
  EXPECT_EQ(w->resumed_at, -1);
  frames(1);
  EXPECT_EQ(w->resumed_at, 90);
}

// Runs its body at once, then one step per frame.
class Stepper : public Component {
 public:
  std::vector<int> marks;
  // Receives the marks made after a resumption but not the initial 0, so an empty mirror means
  // that no later step ran.
  std::vector<int>* mirror = nullptr;  // outlives the component
  bool throw_after_first = false;
  bool stop_self = false;
  Sequence run() {
    marks.push_back(0);
    for (int i = 1; i <= 3; ++i) {
      co_await next_frame();
      // Both switches are looked at after the wait and before the mark, so a throw leaves the
      // marks at {0}.
      if (throw_after_first) throw EngineError("sequence failed");
      // Stopping does not unwind the body: the lines below still run, and the sequence ends at its
      // next wait. Hence the marks {0, 1}.
      if (stop_self) stop_all_sequences();
      marks.push_back(i);
      if (mirror) mirror->push_back(i);
    }
  }
};

TEST_F(SequenceTest, BodyRunsAtOnceThenOneStepPerFrame) {
  auto* s = engine.create_object("S")->add_component<Stepper>();
  s->start_sequence(s->run());
  EXPECT_EQ(s->marks, std::vector<int>({0}));
  frames(1);
  EXPECT_EQ(s->marks, std::vector<int>({0, 1}));
  // More frames than the two steps left, which shows that a finished sequence adds nothing more.
  frames(5);
  EXPECT_EQ(s->marks, std::vector<int>({0, 1, 2, 3}));
}

TEST_F(SequenceTest, DisablingTheComponentNeitherStopsNorPauses) {
  auto* s = engine.create_object("S")->add_component<Stepper>();
  s->start_sequence(s->run());
  // Only the component is disabled; its object stays active, and that is what the sequence depends
  // on.
  s->set_enabled(false);
  frames(3);
  EXPECT_EQ(s->marks, std::vector<int>({0, 1, 2, 3}));
}

TEST_F(SequenceTest, DeactivatingOrDestroyingTheObjectStopsForGood) {
  GameObject* a = engine.create_object("A");
  auto* s = a->add_component<Stepper>();
  s->start_sequence(s->run());
  a->set_active(false);
  // No frame passes between the two calls, so the sequence must be dropped by the deactivation
  // itself and not by a later check that would find the object active again.
  a->set_active(true);
  frames(4);
  EXPECT_EQ(s->marks, std::vector<int>({0}));

  GameObject* b = engine.create_object("B");
  auto* t = b->add_component<Stepper>();
  std::vector<int> seen;
  // The component's own marks cannot be read once it is destroyed, so the steps are watched
  // through a vector owned by the test.
  t->mirror = &seen;
  t->start_sequence(t->run());
  engine.destroy(b);
  frames(3);
  EXPECT_TRUE(seen.empty());
}

TEST_F(SequenceTest, StartingOnAnInactiveObjectWarnsAndDoesNothing) {
  GameObject* a = engine.create_object("Idle");
  auto* s = a->add_component<Stepper>();
  a->set_active(false);
  // Calling run() only creates the sequence; its body does not begin until start_sequence accepts
  // it. A refusal returns 0 and leaves even the first mark unmade.
  EXPECT_EQ(s->start_sequence(s->run(), "run"), 0u);
  EXPECT_TRUE(s->marks.empty());
  EXPECT_EQ(logged(LogLevel::kWarning, "cannot start run: the object is inactive"), 1);
}

TEST_F(SequenceTest, AnExceptionEndsOnlyThatSequence) {
  auto* bad = engine.create_object("Bad")->add_component<Stepper>();
  bad->throw_after_first = true;
  bad->start_sequence(bad->run(), "Broken");
  auto* good = engine.create_object("Good")->add_component<Stepper>();
  good->start_sequence(good->run());
  frames(4);
  EXPECT_EQ(bad->marks, std::vector<int>({0}));
  EXPECT_EQ(good->marks, std::vector<int>({0, 1, 2, 3}));
  // The message is built from the component type, the name given at the start, the object's name
  // and the exception's text.
  EXPECT_EQ(logged(LogLevel::kError, "Stepper.Broken on 'Bad': sequence failed"), 1);
}

TEST_F(SequenceTest, ASequenceThatStopsItselfFinishesItsStepThenEnds) {
  auto* s = engine.create_object("S")->add_component<Stepper>();
  s->stop_self = true;
  s->start_sequence(s->run());
  frames(4);
  EXPECT_EQ(s->marks, std::vector<int>({0, 1}));
}

TEST_F(SequenceTest, StoppingByNameLeavesOthersRunning) {
  auto* s = engine.create_object("S")->add_component<Stepper>();
  s->start_sequence(s->run(), "first");
  s->start_sequence(s->run(), "second");
  s->stop_sequence(std::string_view("first"));
  frames(3);
  // Both sequences write to the same vector. Each leaves its 0 at once, and after the stop only
  // "second" goes on to add 1, 2 and 3.
  EXPECT_EQ(s->marks, std::vector<int>({0, 0, 1, 2, 3}));
}

}  // namespace
}  // namespace gallows::testing
