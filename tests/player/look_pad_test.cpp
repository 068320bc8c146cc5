/*
 * Sends look drags straight to the touch pad in a running engine and checks what arrives in the
 * controller's lookInput and what becomes of the tutorial hints. A test first calls build with a
 * scene index, which wires the pad and steps a frame, then drags and steps more frames before it
 * reads the result. Index 0 leaves look input alone, index 1 looks without hints, and at index 2
 * the first drag also starts the timed hint sequence.
 */
#include <gtest/gtest.h>

#include "core/engine_fixture.h"
#include "platform/packages/character/third_person_controller.h"
#include "platform/ui/image.h"
#include "player/touch_pad.h"

namespace gallows::testing {
namespace {

// A scene of the given build index with a player (controller only) and the look pad with
// its tutorial hints.
class LookPadTest : public EngineTest {
 protected:
  // The hints and the stick exist before the pad refers to them. The closing frame gives the
  // components time to start: cc is not assigned here, yet the first test expects it to be filled
  // in by then.
  void build(int index) {
    load_scene("Scene", index, [&] {
      GameObject* player = engine.create_object("Player");
      player->set_tag("Player");
      controller = player->add_component<ThirdPersonController>();
      GameObject* hud = engine.create_object("Hud");
      move_image = engine.create_object("MoveImage", &hud->transform());
      swap_text = engine.create_object("SwapCameraText", &hud->transform());
      move_text = engine.create_object("MoveJoysticText", &hud->transform());
      move_text->set_active(false);
      highlight = engine.create_object("JoysticImageShow", &hud->transform());
      highlight->set_active(false);
      stick = engine.create_object("Stick", &hud->transform())->add_component<Image>();
      stick->set_enabled(false);
      pad = engine.create_object("TouchPad", &hud->transform())->add_component<TouchPad>();
      pad->MoveImage = move_image;
      pad->SwapCameraText = swap_text;
      pad->MoveJoysticText = move_text;
      pad->JoysticImageShow = highlight;
      pad->JoysticImage.push_back(&stick->game_object());
    });
    frames(1);
  }
  void drag(float dx, float dy) {
    PointerEvent e;
    e.delta = {dx, dy};
    pad->on_drag(e);
  }
  // Converts at 60 frames a second and rounds to the nearest frame, so 1.05 becomes 63 frames and
  // 0.1 becomes 6.
  void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

  ThirdPersonController* controller = nullptr;
  TouchPad* pad = nullptr;
  GameObject* move_image = nullptr;
  GameObject* swap_text = nullptr;
  GameObject* move_text = nullptr;
  GameObject* highlight = nullptr;
  Image* stick = nullptr;
};

TEST_F(LookPadTest, ADragOfTwentyPixelsLooksByOneForThatFrameOnly) {
  build(1);
  ASSERT_EQ(pad->cc.get(), controller);
  drag(5, 0);
  drag(20, -10);  // of several drags in a frame, the last counts
  frames(1);
  // 20 / 20 = 1 and -10 / 20 = -0.5. If the two drags were added up, x would be 25 / 20 = 1.25.
  EXPECT_FLOAT_EQ(controller->lookInput.x, 1.0f);
  EXPECT_FLOAT_EQ(controller->lookInput.y, -0.5f);
  frames(1);
  EXPECT_FLOAT_EQ(controller->lookInput.x, 0.0f);
  EXPECT_FLOAT_EQ(controller->lookInput.y, 0.0f);
}

TEST_F(LookPadTest, InTheMainMenuTheLookInputIsNeverWritten) {
  build(0);
  // Set by hand, so that a missing controller cannot be the reason why lookInput keeps its values.
  pad->cc = controller;
  controller->lookInput = {3, 4};
  drag(20, 0);
  frames(2);
  EXPECT_FLOAT_EQ(controller->lookInput.x, 3.0f);
  EXPECT_FLOAT_EQ(controller->lookInput.y, 4.0f);
}

TEST_F(LookPadTest, TheFirstDragInTheTutorialSwapsTheHintsForTheJoysticksOnce) {
  build(2);
  drag(10, 0);
  EXPECT_TRUE(pad->tutorialDone);
  // The waits add up from the drag: checks fall at 1.05 s, 2.55 s, 6.45 s and 6.55 s, the last two
  // on either side of the moment the highlight goes.
  seconds(1.05f);
  EXPECT_FALSE(move_image->active_self());
  EXPECT_TRUE(swap_text->active_self());
  seconds(1.5f);
  EXPECT_FALSE(swap_text->active_self());
  EXPECT_TRUE(move_text->active_self());
  EXPECT_TRUE(stick->enabled());
  EXPECT_TRUE(highlight->active_self());
  seconds(3.9f);  // 6.45 s after the drag
  EXPECT_TRUE(highlight->active_self());
  seconds(0.1f);
  EXPECT_FALSE(highlight->active_self());
  // A later drag starts nothing again.
  highlight->set_active(true);
  drag(10, 0);
  seconds(7);
  EXPECT_TRUE(highlight->active_self());
}

TEST_F(LookPadTest, OutsideTheTutorialDragsShowNoJoystickHints) {
  build(1);
  drag(10, 0);
  seconds(7);
  EXPECT_FALSE(pad->tutorialDone);
  EXPECT_TRUE(move_image->active_self());
  EXPECT_FALSE(move_text->active_self());
  EXPECT_FALSE(highlight->active_self());
}

TEST_F(LookPadTest, AMoveImageHiddenByOtherCodeStaysHiddenAndTheSequenceGoesOn) {
  build(2);
  move_image->set_active(false);
  drag(10, 0);
  // Just past the 2.55 s at which the full sequence has shown the joystick text.
  seconds(2.6f);
  EXPECT_FALSE(move_image->active_self());
  EXPECT_TRUE(move_text->active_self());
}

TEST_F(LookPadTest, ChangingTheTargetSendsLaterLookInputToTheNewController) {
  build(1);
  auto* other = engine.create_object("Other")->add_component<ThirdPersonController>();
  pad->FncChangeTarget(other);
  drag(20, 0);
  frames(1);
  EXPECT_FLOAT_EQ(other->lookInput.x, 1.0f);
  EXPECT_FLOAT_EQ(controller->lookInput.x, 0.0f);
}

}  // namespace
}  // namespace gallows::testing
