/*
 * Checks how raw touch and mouse events become per-frame touches and pointer state. Events are
 * queued and applied by the next frame, where several moves merge into one delta but a touch's
 * beginning and end never share a frame. An ended or canceled touch stays listed for one frame and
 * is then dropped. A mouse click, in contrast, may go down and up in the same frame.
 */
#include "core/engine_fixture.h"
#include "platform/core/errors.h"
#include "platform/input/input.h"

namespace gallows::testing {
namespace {

class TouchesTest : public EngineTest {
 protected:
  Input& in = input_of(engine);
  void frame() { frames(1); }
  // A missing finger is recorded as a failure and gives kCanceled, so the test carries on instead
  // of dereferencing null.
  TouchPhase phase_of(int finger) const {
    const Touch* t = in.find_touch(finger);
    EXPECT_NE(t, nullptr) << "finger " << finger;
    return t ? t->phase : TouchPhase::kCanceled;
  }
};

TEST_F(TouchesTest, ATouchGoesThroughItsPhasesFrameByFrame) {
  in.touch_began(0, {100, 100});
  frame();
  EXPECT_EQ(phase_of(0), TouchPhase::kBegan);
  EXPECT_EQ(in.get_touch(0).delta_position, Vec2(0, 0));
  frame();
  EXPECT_EQ(phase_of(0), TouchPhase::kStationary);
  in.touch_moved(0, {110, 100});
  in.touch_moved(0, {130, 90});
  frame();
  EXPECT_EQ(phase_of(0), TouchPhase::kMoved);
  EXPECT_EQ(in.get_touch(0).position, Vec2(130, 90));
  // The delta runs from last frame's position: (130, 90) less (100, 100), that is (10, 0) plus
  // (20, -10).
  EXPECT_EQ(in.get_touch(0).delta_position, Vec2(30, -10));  // both moves of the frame
  frame();
  EXPECT_EQ(phase_of(0), TouchPhase::kStationary);
  EXPECT_EQ(in.get_touch(0).delta_position, Vec2(0, 0));
  in.touch_ended(0, {130, 90});
  frame();
  EXPECT_EQ(phase_of(0), TouchPhase::kEnded);
  frame();
  EXPECT_EQ(in.touch_count(), 0);
}

TEST_F(TouchesTest, AQuickTapStillShowsABeganFrameAndAnEndedFrame) {
  in.touch_began(3, {50, 60});
  in.touch_moved(3, {55, 60});
  in.touch_ended(3, {55, 60});
  frame();
  EXPECT_EQ(phase_of(3), TouchPhase::kBegan);
  // get_touch takes an index into the current touches, not a finger id: finger 3 is the only
  // touch, so it is at 0. The queued move has not been applied yet.
  EXPECT_EQ(in.get_touch(0).position, Vec2(50, 60));
  frame();
  EXPECT_EQ(phase_of(3), TouchPhase::kEnded);
  EXPECT_EQ(in.get_touch(0).position, Vec2(55, 60));
  // The move held back from the first frame is counted here: 55 - 50.
  EXPECT_EQ(in.get_touch(0).delta_position, Vec2(5, 0));
  frame();
  EXPECT_EQ(in.touch_count(), 0);
}

TEST_F(TouchesTest, ThePrimaryPointerFollowsTheFirstFinger) {
  in.touch_began(0, {10, 10});
  frame();
  EXPECT_TRUE(in.pointer_went_down());
  EXPECT_TRUE(in.pointer_held());
  in.touch_began(1, {900, 900});  // a second finger does not take the pointer over
  in.touch_moved(0, {20, 10});
  frame();
  EXPECT_FALSE(in.pointer_went_down());
  EXPECT_EQ(in.pointer_position(), Vec2(20, 10));
  EXPECT_EQ(in.touch_count(), 2);
  in.touch_ended(0, {20, 10});
  frame();
  EXPECT_TRUE(in.pointer_went_up());
  EXPECT_FALSE(in.pointer_held());
}

TEST_F(TouchesTest, CanceledTouchLeavesAfterOneFrame) {
  in.touch_began(0, {10, 10});
  frame();
  in.touch_canceled(0);
  frame();
  EXPECT_EQ(phase_of(0), TouchPhase::kCanceled);
  frame();
  EXPECT_EQ(in.touch_count(), 0);
}

TEST_F(TouchesTest, AskingForATouchThatIsNotThereThrowsTheEngineError) {
  in.touch_began(0, {10, 10});
  frame();
  EXPECT_NO_THROW(in.get_touch(0));
  // With one touch present the only valid index is 0, so both the count itself and a negative
  // index throw.
  EXPECT_THROW(in.get_touch(1), IndexOutOfRange);
  EXPECT_THROW(in.get_touch(-1), IndexOutOfRange);
}

TEST_F(TouchesTest, MouseClickWithinOneFrameIsPressAndRelease) {
  in.mouse_down({300, 200});
  in.mouse_up({300, 200});
  frame();
  EXPECT_TRUE(in.pointer_went_down());
  EXPECT_TRUE(in.pointer_went_up());
  EXPECT_FALSE(in.pointer_held());
  // Fatal on a mismatch, because the lines below index both events. Their order matters as well:
  // down must come before up.
  ASSERT_EQ(in.pointer_events().size(), 2u);
  EXPECT_EQ(in.pointer_events()[0].action, PointerAction::kDown);
  EXPECT_EQ(in.pointer_events()[1].action, PointerAction::kUp);
  frame();
  EXPECT_TRUE(in.pointer_events().empty());
}

}  // namespace
}  // namespace gallows::testing
