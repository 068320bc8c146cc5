/*
 * Feeds touches to an on-screen stick and an on-screen button and checks the axes, the virtual
 * button and the knob position that result. A touch takes effect in the next frame, so each touch
 * call is followed by frame() before its result is read. The tests also cover a scaled screen, a
 * stick limited to one axis and a stick hidden while held.
 */
#include "platform/input/joystick.h"
#include "ui/ui_test_support.h"

namespace gallows::testing {
namespace {

// A stick resting at (200, 200) on a 1920 x 1080 canvas, 100 units of travel each way.
class JoystickTest : public UiTest {
 protected:
  void SetUp() override {
    load_scene("Level", 1, [&] {
      Canvas* canvas = make_canvas();
      Image* knob = make_image("Stick", canvas->game_object(), {200, 200}, 120);
      stick = knob->game_object().add_component<Joystick>();
      GameObject* jump = &make_image("Jump", canvas->game_object(), {1700, 200})->game_object();
      jump->add_component<OnScreenButton>();
    });
  }
  Vec2 knob_at() const { return stick->get_component<RectTransform>()->anchored_position(); }
  Vec2 axes() const { return {in.get_axis("Horizontal"), in.get_axis("Vertical")}; }
  Joystick* stick = nullptr;
};

TEST_F(JoystickTest, DraggedStickSetsBothAxesAndSpringsBackOnRelease) {
  in.touch_began(0, {200, 200});
  frame();
  EXPECT_EQ(axes(), Vec2(0, 0));
  in.touch_moved(0, {250, 200});
  frame();
  // 50 units right of the rest point, over 100 units of travel, is 0.5.
  EXPECT_EQ(axes(), Vec2(0.5f, 0));
  EXPECT_EQ(knob_at(), Vec2(250, 200));
  in.touch_moved(0, {400, 120});  // past the range to the right: held at the edge
  frame();
  // Each axis is clamped by itself: x is 200 / 100, held at 1, while y keeps its full -80 / 100. A
  // clamp to a circle would have shortened y as well.
  EXPECT_EQ(axes(), Vec2(1, -0.8f));
  EXPECT_EQ(knob_at(), Vec2(300, 120));
  in.touch_ended(0, {400, 120});
  frame();
  EXPECT_EQ(axes(), Vec2(0, 0));
  EXPECT_EQ(knob_at(), Vec2(200, 200));
}

TEST_F(JoystickTest, TravelIsInCanvasUnitsWhateverTheScreen) {
  ui.set_screen_size({960, 540});  // half the pixels: 25 px are 50 units
  // On this screen, pixel (100, 100) is the stick's rest point, (200, 200) in canvas units.
  in.touch_began(0, {100, 100});
  frame();
  in.touch_moved(0, {100, 125});
  frame();
  EXPECT_EQ(axes(), Vec2(0, 0.5f));
}

TEST_F(JoystickTest, OneAxisStickLeavesTheOtherAxisAlone) {
  stick->axes_to_use = JoystickAxes::kOnlyHorizontal;
  stick->horizontal_axis_name = "Look X";
  in.set_virtual_axis("Vertical", 0.25f);  // what a scenario set holds
  in.touch_began(0, {200, 200});
  frame();
  in.touch_moved(0, {150, 260});
  frame();
  // The drag is (-50, +60): x gives -0.5 under the new axis name, and the 60 upward neither moves
  // the knob nor overwrites "Vertical".
  EXPECT_EQ(in.get_axis("Look X"), -0.5f);
  EXPECT_EQ(in.get_axis("Vertical"), 0.25f);
  EXPECT_EQ(knob_at(), Vec2(150, 200));
}

TEST_F(JoystickTest, HidingTheHeldStickReleasesItsAxes) {
  in.touch_began(0, {200, 200});
  frame();
  in.touch_moved(0, {300, 200});
  frame();
  ASSERT_EQ(axes().x, 1.0f);
  stick->game_object().set_active(false);
  // Read without a frame in between: deactivating the object must release the axes at once, since
  // no touch event will do it.
  EXPECT_EQ(axes(), Vec2(0, 0));
}

// Reads the Jump button during the frame step, as game components do.
class JumpProbe : public Component {
 public:
  void update() override {
    if (input().get_button_down("Jump")) Trail::add("jump down");
    if (input().get_button_up("Jump")) Trail::add("jump up");
  }
};

TEST_F(JoystickTest, OnScreenButtonHoldsItsVirtualButtonWhilePressed) {
  // Trail is shared static state, and the comparisons below are against the whole list.
  Trail::clear();
  engine.create_object("Probe")->add_component<JumpProbe>();
  in.touch_began(1, {1700, 200});
  frame();
  EXPECT_EQ(Trail::entries(), std::vector<std::string>{"jump down"});
  frame();
  EXPECT_TRUE(in.get_button("Jump"));
  in.touch_ended(1, {1700, 200});
  frame();
  // The frames in which the button was merely held added no second "jump down".
  EXPECT_EQ(Trail::entries(), (std::vector<std::string>{"jump down", "jump up"}));
  EXPECT_FALSE(in.get_button("Jump"));
}

}  // namespace
}  // namespace gallows::testing
