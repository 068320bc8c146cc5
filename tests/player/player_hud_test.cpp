/*
 * Checks the links between the HUD and the player in both directions. Camera lock, crouch, stick,
 * pick-up zone and health change the HUD's images and buttons, while the HUD's forward push
 * travels through PlayerInput to the ThirdPersonController. SetUp hands the widgets to gui before
 * it adds the player's components and steps two frames, so they are in place when those components
 * first run.
 */
#include <gtest/gtest.h>

#include "flow/flow_fixture.h"
#include "platform/input/input.h"
#include "platform/packages/character/item_pickup.h"
#include "platform/packages/character/player_input.h"
#include "platform/packages/character/third_person_camera.h"
#include "platform/packages/character/third_person_controller.h"
#include "platform/physics/character_controller.h"
#include "platform/ui/image.h"
#include "progress/keys.h"

namespace gallows::testing {
namespace {

// Day 1 with the HUD's player buttons, the player's controller and the camera.
class PlayerHudTest : public FlowTest {
 protected:
  void SetUp() override {
    engine.prefs().set_int(game::keys::kCurrentLevel, 1);
    build_level(1);
    GameObject* hud = engine.create_object("Hud");
    // Hidden at first, so its appearance on ReleaseLock is a real change.
    gui->LockOnIndicator = indicator = engine.create_object("LockOnIndicator", &hud->transform());
    indicator->set_active(false);
    gui->LockOnImage = lock_image =
        engine.create_object("LockOnButton", &hud->transform())->add_component<Image>();
    gui->Crounch = crouch_image =
        engine.create_object("CrouchButton", &hud->transform())->add_component<Image>();
    gui->SprintButton = sprint = engine.create_object("SprintButton", &hud->transform());
    sprint->set_active(false);
    gui->HandsButton = hands = engine.create_object("HandsButton", &hud->transform());
    hands->set_active(false);
    // Four different names let a test tell from the image's sprite alone which state was set last.
    gui->Stand = "stand";
    gui->Sit = "sit";
    gui->LockOnSprite = "lock";
    gui->UnlockSprite = "unlock";
    mover = player->add_component<CharacterController>();
    input = player->add_component<PlayerInput>();  // the input stage feeds before the move
    controller = player->add_component<ThirdPersonController>();
    camera = main_camera->game_object().add_component<ThirdPersonCamera>();
    frames(2);
  }

  GameObject* indicator = nullptr;
  GameObject* sprint = nullptr;
  GameObject* hands = nullptr;
  Image* lock_image = nullptr;
  Image* crouch_image = nullptr;
  CharacterController* mover = nullptr;
  ThirdPersonController* controller = nullptr;
  PlayerInput* input = nullptr;
  ThirdPersonCamera* camera = nullptr;
};

TEST_F(PlayerHudTest, LockAndReleaseSwitchTheIndicatorAndTheButtonsSprite) {
  GameObject* guard = engine.create_object("Guard");
  camera->Lock(&guard->transform(), 0.5f);
  // While locked, the button carries UnlockSprite and the indicator is hidden; releasing turns
  // both round.
  EXPECT_FALSE(indicator->active_self());
  EXPECT_EQ(lock_image->sprite, "unlock");
  camera->ReleaseLock();
  EXPECT_TRUE(indicator->active_self());
  EXPECT_EQ(lock_image->sprite, "lock");
}

TEST_F(PlayerHudTest, TheCrouchButtonShowsSitWhileCrouchedAndStandAfter) {
  // The same call toggles: the first crouches and the second stands up. The image is read a frame
  // after each.
  input->Crouch();
  frames(1);
  EXPECT_EQ(crouch_image->sprite, "sit");
  input->Crouch();
  frames(1);
  EXPECT_EQ(crouch_image->sprite, "stand");
}

TEST_F(PlayerHudTest, TheSprintButtonShowsWhileTheStickIsPastHalfWay) {
  const struct {
    float stick;
    // The limit itself does not count: 0.51 shows the button and 0.5 does not. The 0.5 row comes
    // after 1.0, so it also proves that a visible button is hidden again.
    bool shown;
  } cases[] = {{0.3f, false}, {0.51f, true}, {1.0f, true}, {0.5f, false}};
  for (const auto& c : cases) {
    input_of(engine).set_virtual_axis("Vertical", c.stick);
    frames(1);
    EXPECT_EQ(sprint->active_self(), c.shown) << c.stick;
  }
}

TEST_F(PlayerHudTest, ThePickUpButtonShowsInAPickUpZoneAndGoesWhenTheItemIsTaken) {
  GameObject* zone = engine.create_object("KeyZone");
  auto* pickup = zone->add_component<ItemPickup>();
  // Calls the handler with the player's own collider, so no physics step has to bring the two
  // together.
  pickup->on_trigger_enter(*mover);
  EXPECT_TRUE(hands->active_self());
  // With a pick-up in reach the action takes the item; the next test covers the same call with
  // none near, where it goes to the HUD.
  input->CustomAction();
  EXPECT_TRUE(pickup->picked);
  EXPECT_FALSE(hands->active_self());
}

TEST_F(PlayerHudTest, TheCustomActionKeyPressesTheHudsCustomActionWhenNothingNearTakesIt) {
  // Cleared first, so that a true value can only come from the call below.
  gui->PerformeAction = false;
  input->CustomAction();
  EXPECT_TRUE(gui->PerformeAction);
}

TEST_F(PlayerHudTest, TheHudsForwardPushReachesThePlayersInput) {
  gui->Playermove(0.7f);
  // The push is stored at once, but the controller's input has it only after a frame.
  EXPECT_FLOAT_EQ(input->PlayerMOve, 0.7f);
  frames(1);
  EXPECT_FLOAT_EQ(controller->input.y, 0.7f);
}

TEST_F(PlayerHudTest, TheHealthBarFillsToTheHealthOverThreeHundred) {
  auto* bar = engine.create_object("HealthBar")->add_component<Image>();
  gui->PlayerHealth_Image = bar;
  // 150 / 300 = 0.5, read after one frame.
  player_health->currentHealth = 150;
  frames(1);
  EXPECT_FLOAT_EQ(bar->fill_amount(), 0.5f);
}

}  // namespace
}  // namespace gallows::testing
