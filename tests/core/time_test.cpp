/*
 * Checks the engine's clocks, its fixed steps, its random ranges and the errors raised by its
 * checked containers and number parsing. The clock tests feed frames of chosen length and compare
 * scaled time, real time and the number of fixed updates. The remaining tests call the helpers
 * directly, except the last, which lets an index error escape from a frame hook to see how the
 * engine reports it.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/core/checked_list.h"

namespace gallows::testing {
namespace {

class PhysicsCounter : public Component {
 public:
  int steps = 0;
  void fixed_update() override { ++steps; }
};

class TimeTest : public EngineTest {};

TEST_F(TimeTest, ScaledAndUnscaledClocksAdvanceTogetherUntilTheScaleChanges) {
  frames(30);
  engine.set_time_scale(0.5f);
  frames(30);
  // 30 frames at full scale give 0.5 s and 30 at half scale give 0.25 s, while the unscaled clock
  // counts all 60 in full.
  EXPECT_NEAR(engine.time().time, 0.75, 1e-5);
  EXPECT_NEAR(engine.time().unscaled_time, 1.0, 1e-5);
  EXPECT_FLOAT_EQ(engine.time().delta_time, 1.0f / 120.0f);
  EXPECT_FLOAT_EQ(engine.time().unscaled_delta_time, 1.0f / 60.0f);
  EXPECT_EQ(engine.time().frame_count, 60u);
}

TEST_F(TimeTest, FixedStepsRunFromAccumulatedScaledTime) {
  auto* counter = engine.create_object("C")->add_component<PhysicsCounter>();
  frames(60);  // one second: 50 steps of 0.02 s
  EXPECT_EQ(counter->steps, 50);
  engine.set_time_scale(0);
  // At scale zero no scaled time builds up, so no further step falls due.
  frames(60);
  EXPECT_EQ(counter->steps, 50);
}

TEST_F(TimeTest, ALongFrameIsClampedToAThirdOfASecondAndSoAreItsPhysicsSteps) {
  auto* counter = engine.create_object("C")->add_component<PhysicsCounter>();
  engine.frame(1.0f / 60.0f);
  const int before = counter->steps;
  // Without the limit, five seconds would call for 250 steps in a single frame.
  engine.frame(5.0f);
  EXPECT_FLOAT_EQ(engine.time().delta_time, 1.0f / 3.0f);
  EXPECT_EQ(counter->steps - before, 16);  // 16 steps of 0.02 s fit in 1/3 s
}

TEST_F(TimeTest, TheFirstFrameAfterALoadGetsANormalFrameTime) {
  frames(3);
  load_scene("Next", 1, [] {});
  engine.frame(2.5f);  // the load itself took long
  EXPECT_FLOAT_EQ(engine.time().unscaled_delta_time, 1.0f / 60.0f);
  // Only the first frame after the load is replaced by 1/60 s. This one is reported as given,
  // being below the limit of a third of a second.
  engine.frame(0.25f);
  EXPECT_FLOAT_EQ(engine.time().unscaled_delta_time, 0.25f);
}

TEST(RandomTest, IntegerRangesExcludeTheTopAndFloatRangesReachBothEnds) {
  Random random(7);
  bool saw_low = false, saw_high = false;
  // The fixed seed makes the run repeatable, and 2000 draws from three values leave ample room for
  // both 2 and 4 to turn up.
  for (int i = 0; i < 2000; ++i) {
    const int v = random.range(2, 5);
    ASSERT_GE(v, 2);
    ASSERT_LT(v, 5);
    saw_low |= v == 2;
    saw_high |= v == 4;
    const float f = random.range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(saw_low && saw_high);
  // An empty range returns its lower bound instead of failing.
  EXPECT_EQ(random.range(3, 3), 3);
  EXPECT_FLOAT_EQ(random.range(2.0f, 2.0f), 2.0f);
  Random again(7);
  Random other(7);
  EXPECT_EQ(again.range(0, 1000000), other.range(0, 1000000));
}

TEST(CheckedListTest, OutOfRangeIndexesAndBadNumbersThrowTheEnginesErrors) {
  List<int> list{1, 2, 3};
  EXPECT_EQ(list[2], 3);
  EXPECT_THROW(list[3], IndexOutOfRange);
  // Negative indexes reach the check as they are and do not count from the end.
  EXPECT_THROW(list[-1], IndexOutOfRange);
  EXPECT_EQ(parse_int("12"), 12);
  EXPECT_EQ(parse_int(" -4 "), -4);
  // Spaces around a number are accepted, but the text must hold a whole integer and nothing else;
  // blank text is an error, not zero.
  for (const char* bad : {"", "12a", "a12", "1.5", " "})
    EXPECT_THROW(parse_int(bad), FormatError) << bad;
}

TEST_F(TimeTest, AnOutOfRangeIndexInAHookIsLoggedLikeAMissingReference) {
  struct Indexer : Component {
    List<int> values{1};
    int reached = 0;
    // The throw comes before the addition is stored, so reached stays 0. The hook is called again
    // on the next frame, which gives one log entry per frame.
    void update() override { reached += values[1]; }
  };
  auto* indexer = engine.create_object("I")->add_component<Indexer>();
  frames(2);
  EXPECT_EQ(indexer->reached, 0);
  EXPECT_EQ(logged(LogLevel::kError, "Indexer.update on 'I': index 1 is outside a list of 1"), 2);
}

}  // namespace
}  // namespace gallows::testing
