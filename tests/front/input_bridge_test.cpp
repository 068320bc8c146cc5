// SDL events into the engine's input, as the window delivers them.
#include <gtest/gtest.h>

#include "app/front/window/input_bridge.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"

namespace gallows::front {
namespace {

// A window of 640x360 points on a screen with two pixels per point.
const WindowGeometry kHighDpi{{640, 360}, {1280, 720}};

// A `which` of SDL_TOUCH_MOUSEID marks a click that SDL made up from a touch; the default 0 stands
// for a real mouse.
SDL_Event mouse_button(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1 with y down, unlike the mouse's
// window points.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event key(Uint32 type, SDL_Scancode scancode, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = scancode;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// The member order matters: input_ is taken from engine_, and bridge_ is built on input_. Tests
// pass events to the bridge and then run a frame before they query the input.
class InputBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine_.scenes().load(GALLOWS_TEST_FIXTURES "/front/ui_fixture.json"));
  }
  Engine engine_{EngineOptions{}};
  Input& input_ = input_of(engine_);
  InputBridge bridge_{input_};
  void frame() { engine_.frame(1.0f / 60); }
};

TEST_F(InputBridgeTest, TheMouseIsThePointerInDrawablePixelsWithYUp) {
  bridge_.handle(mouse_button(SDL_MOUSEBUTTONDOWN, 10, 20), kHighDpi);
  frame();
  EXPECT_TRUE(input_.pointer_went_down());
  // Two pixels per point turn (10, 20) into (20, 40), and counting y from the bottom gives 720 -
  // 40 = 680.
  EXPECT_EQ(input_.pointer_position(), Vec2(20, 680));
  EXPECT_TRUE(input_.get_button("Fire1")) << "the left button fires";

  // SDL's copies of touches as mouse clicks are not a second pointer.
  EXPECT_FALSE(
      bridge_.handle(mouse_button(SDL_MOUSEBUTTONUP, 300, 300, SDL_TOUCH_MOUSEID), kHighDpi));
  frame();
  EXPECT_TRUE(input_.pointer_held());

  bridge_.handle(mouse_button(SDL_MOUSEBUTTONUP, 320, 180), kHighDpi);
  frame();
  EXPECT_TRUE(input_.pointer_went_up());
  EXPECT_EQ(input_.pointer_position(), Vec2(640, 360));
  EXPECT_FALSE(input_.get_button("Fire1"));
}

TEST_F(InputBridgeTest, FingersAreNumberedFromZeroReusingLiftedNumbers) {
  bridge_.handle(finger(SDL_FINGERDOWN, 901, 0.25f, 0.25f), kHighDpi);
  bridge_.handle(finger(SDL_FINGERDOWN, 902, 0.5f, 0.5f), kHighDpi);
  frame();
  ASSERT_EQ(input_.touch_count(), 2);
  ASSERT_NE(input_.find_touch(0), nullptr);
  // Fractions scale by the drawable size: 0.25 * 1280 = 320 across, and 720 - 0.25 * 720 = 540 up.
  EXPECT_EQ(input_.find_touch(0)->position, Vec2(320, 540));
  EXPECT_EQ(input_.find_touch(1)->position, Vec2(640, 360));

  // Finger 902 stays down and keeps number 1, so once 901 has lifted, 903 must get 0 and not 2.
  bridge_.handle(finger(SDL_FINGERUP, 901, 0.25f, 0.25f), kHighDpi);
  frame();
  frame();
  bridge_.handle(finger(SDL_FINGERDOWN, 903, 0.75f, 0.75f), kHighDpi);
  frame();
  ASSERT_NE(input_.find_touch(0), nullptr) << "the lifted finger's number is free again";
  EXPECT_EQ(input_.find_touch(0)->position, Vec2(960, 180));
  EXPECT_FALSE(bridge_.handle(finger(SDL_FINGERMOTION, 777, 0.1f, 0.1f), kHighDpi))
      << "a finger that never came down";
}

TEST_F(InputBridgeTest, KeysByTheirPlaceFeedTheAxesAndNoneSticksWhenFocusGoes) {
  bridge_.handle(key(SDL_KEYDOWN, SDL_SCANCODE_W), kHighDpi);
  bridge_.handle(key(SDL_KEYDOWN, SDL_SCANCODE_LEFT), kHighDpi);
  bridge_.handle(key(SDL_KEYDOWN, SDL_SCANCODE_1), kHighDpi);
  frame();
  EXPECT_FLOAT_EQ(input_.get_axis("Vertical"), 1);
  EXPECT_FLOAT_EQ(input_.get_axis("Horizontal"), -1);
  EXPECT_TRUE(input_.get_key_down(Key::k1));

  // The same key again with SDL's repeat flag set, while W is still held from the first press.
  bridge_.handle(key(SDL_KEYDOWN, SDL_SCANCODE_W, true), kHighDpi);
  frame();
  EXPECT_FALSE(input_.get_key_down(Key::kW)) << "auto-repeat is not a new press";

  // No key-up events were sent, so releasing everything is the only thing that can bring the axis
  // back to 0 and let go of the digit.
  bridge_.release_all(kHighDpi);
  frame();
  EXPECT_FLOAT_EQ(input_.get_axis("Vertical"), 0);
  EXPECT_FALSE(input_.get_key(Key::k1));
}

// SDL's scancodes run from 1 to 9 and put 0 after 9, so an offset counted from 0 would give the
// wrong digits. A key with no counterpart, such as F5, maps to nullopt.
TEST(KeyMapping, DigitsFollowTheirLabelsNotSdlsNumbering) {
  EXPECT_EQ(key_for(SDL_SCANCODE_1), Key::k1);
  EXPECT_EQ(key_for(SDL_SCANCODE_5), Key::k5);
  EXPECT_EQ(key_for(SDL_SCANCODE_9), Key::k9);
  EXPECT_EQ(key_for(SDL_SCANCODE_0), Key::k0);
  EXPECT_EQ(key_for(SDL_SCANCODE_A), Key::kA);
  EXPECT_EQ(key_for(SDL_SCANCODE_Z), Key::kZ);
  EXPECT_EQ(key_for(SDL_SCANCODE_F5), std::nullopt);
}

}  // namespace
}  // namespace gallows::front
