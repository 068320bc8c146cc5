/*
 * Feeds touches and mouse moves to the UI and checks the order and contents of the press, click
 * and drag events that come out. A drag area fills the canvas and its handlers write to a static
 * trail, which SetUp clears. Input is queued through the input object and handled when a frame
 * runs, so where a test puts its frames decides which events are handled together.
 */
#include <fmt/format.h>

#include "platform/core/errors.h"
#include "platform/ui/pointer_handlers.h"
#include "ui/ui_test_support.h"

namespace gallows::testing {
namespace {

// Whole numbers come out without a decimal point, (20, 0) for example, and the expected strings
// rely on that.
std::string text(Vec2 v) {
  return fmt::format("({}, {})", v.x, v.y);
}

// A drag area that writes what it gets to the trail.
class DragArea : public Component, public DragHandler {
 public:
  // Begin and drag note the movement, while the end notes the position, so a trail shows both the
  // steps and the place where the drag finished.
  void on_begin_drag(const PointerEvent& e) override { Trail::add("begin " + text(e.delta)); }
  void on_drag(const PointerEvent& e) override { Trail::add("drag " + text(e.delta)); }
  void on_end_drag(const PointerEvent& e) override { Trail::add("end at " + text(e.position)); }
};

// A pressable item: press, release and click, all written to the trail.
class Item : public Component,
             public PointerDownHandler,
             public PointerUpHandler,
             public PointerClickHandler {
 public:
  void on_press(const PointerEvent&) override { Trail::add("item press"); }
  void on_release(const PointerEvent&) override { Trail::add("item release"); }
  void on_click(const PointerEvent&) override { Trail::add("item click"); }
};

class DragTest : public UiTest {
 protected:
  void SetUp() override {
    Trail::clear();
    Canvas* canvas = make_canvas();
    // Anchors on opposite corners with a size of zero stretch the area over the whole canvas, so a
    // press anywhere on the screen lands on it.
    Placement full;
    full.anchor_min = {0, 0};
    full.anchor_max = {1, 1};
    full.size = {0, 0};
    area = &make_element("Area", canvas->game_object(), full)->game_object();
    // The image gives the pointer something to hit; the drag handler draws nothing itself.
    area->add_component<Image>();
    area->add_component<DragArea>();
  }
  GameObject* area = nullptr;
};

TEST_F(DragTest, DragEventsCarryTheMovementSinceThePreviousOne) {
  in.touch_began(0, {100, 100});
  frame();
  in.touch_moved(0, {104, 100});  // within the threshold: no drag yet
  frame();
  // The first drag counts from the press and not from the last small move: 120 - 100 = 20, so the
  // 4 pixels held back by the threshold are not lost. Begin and the first drag both carry that
  // value. The next step is 150 - 120 = 30 across and 10 up.
  in.touch_moved(0, {120, 100});
  frame();
  in.touch_moved(0, {150, 110});
  frame();
  frame();  // a frame without movement brings no drag event
  in.touch_ended(0, {150, 110});
  frame();
  EXPECT_EQ(Trail::entries(), (std::vector<std::string>{"begin (20, 0)", "drag (20, 0)",
                                                        "drag (30, 10)", "end at (150, 110)"}));
}

// The whole gesture falls into one frame, and its moves must not be merged: the sum would be zero,
// since it ends where it began. The release moves from (100, 140) to (100, 100), which gives a
// last drag of (0, -40) before the end.
TEST_F(DragTest, EveryMoveOfAFrameIsADragEvent) {
  in.mouse_down({100, 100});
  in.mouse_move({130, 100});
  in.mouse_move({130, 140});
  in.mouse_move({100, 140});
  in.mouse_up({100, 100});  // the release brings the last bit of movement
  frame();
  EXPECT_EQ(Trail::entries(),
            (std::vector<std::string>{"begin (30, 0)", "drag (30, 0)", "drag (0, 40)",
                                      "drag (-30, 0)", "drag (0, -40)", "end at (100, 100)"}));
}

TEST_F(DragTest, DraggingFromAnItemInsideTheAreaReleasesTheItemWithoutAClick) {
  // A button on a scrolling list: touching it and sliding moves the list instead.
  Image* icon = make_image("Item", *area, {300, 300});
  // The item handles presses and clicks but not drags, so the drag goes to the area above it. The
  // item gets its release before the drag begins.
  icon->game_object().add_component<Item>();
  in.touch_began(0, {300, 300});
  frame();
  in.touch_moved(0, {300, 360});
  frame();
  // The finger lifts exactly where it came down, over the item, and there is still no click: once
  // a drag has begun, coming back does not undo it.
  in.touch_ended(0, {300, 300});
  frame();
  EXPECT_EQ(Trail::entries(),
            (std::vector<std::string>{"item press", "item release", "begin (0, 60)", "drag (0, 60)",
                                      "drag (0, -60)", "end at (300, 300)"}));
}

TEST_F(DragTest, ATapOnTheItemIsAClickAndNoDrag) {
  Image* icon = make_image("Item", *area, {300, 300});
  icon->game_object().add_component<Item>();
  in.touch_began(0, {300, 300});
  // Three pixels off stays within the drag threshold, so the area hears nothing and the item gets
  // its click after the release.
  in.touch_ended(0, {303, 300});  // the finger lifts a frame later, a little off
  frame();
  frame();
  EXPECT_EQ(Trail::entries(),
            (std::vector<std::string>{"item press", "item release", "item click"}));
}

TEST_F(DragTest, TwoFingersDragIndependently) {
  in.touch_began(0, {100, 100});
  in.touch_began(1, {800, 800});
  frame();
  // Finger 1 moves first, so its events come first in the trail. Each finger is measured from its
  // own press: 850 - 800 = 50 for one and 140 - 100 = 40 for the other.
  in.touch_moved(1, {800, 850});
  in.touch_moved(0, {140, 100});
  frame();
  EXPECT_EQ(Trail::entries(), (std::vector<std::string>{"begin (0, 50)", "drag (0, 50)",
                                                        "begin (40, 0)", "drag (40, 0)"}));
}

// A drag handler whose drag step fails every time.
class BrokenArea : public Component, public DragHandler {
 public:
  // Throws before anything could be written, so the failures can be seen only in the log, and the
  // trail holds nothing but the end.
  void on_drag(const PointerEvent&) override {
    throw MissingReference("missing reference: the Camera has been destroyed");
  }
  void on_end_drag(const PointerEvent&) override { Trail::add("end"); }
};

TEST_F(DragTest, AFailingHandlerIsLoggedAndTheDragGoesOn) {
  // Both handlers sit on the same object, so the working one is disabled to leave the drag to the
  // failing one.
  area->get_component<DragArea>()->set_enabled(false);
  area->add_component<BrokenArea>();
  in.mouse_down({100, 100});
  in.mouse_move({150, 100});
  in.mouse_move({200, 100});
  in.mouse_up({200, 100});
  frame();
  // Two moves give two failures. The release comes at the point already reached, so it adds no
  // third drag, and the end is still delivered.
  EXPECT_EQ(logged(LogLevel::kError, "on_drag"), 2);
  EXPECT_EQ(Trail::entries(), std::vector<std::string>{"end"});
}

}  // namespace
}  // namespace gallows::testing
