/*
 * Shows and hides tutorial objects as the player crosses trigger volumes. A step runs once where
 * it switches off its own collider or object, and can repeat where it checks the panel's state
 * instead.
 */
#include "tutorial/tutorial_steps.h"

#include "platform/core/transform.h"
#include "platform/data/type_builder.h"
#include "platform/physics/primitive_colliders.h"
#include "tutorial/player_trigger.h"

GALLOWS_REGISTER(tutorialTriggers) {
  type.field("Button1", &tutorialTriggers::Button1)
      .field("PAnelStop", &tutorialTriggers::PAnelStop)
      .field("CrouchButton", &tutorialTriggers::CrouchButton)
      .field("fx", &tutorialTriggers::fx);
}

GALLOWS_REGISTER(TUtorialTriggerCheck) {}

GALLOWS_REGISTER(ForTutorial) {
  type.field("NewpanelCronch", &ForTutorial::NewpanelCronch);
}

GALLOWS_REGISTER(CameraenterTutorial) {
  type.field("CameraPanel", &CameraenterTutorial::CameraPanel);
}

void tutorialTriggers::on_trigger_enter(gallows::Collider& other) {
  if (!game::tutorial::is_player(other)) return;
  Button1->set_active(true);
  PAnelStop->set_active(true);
  // Asks for the box by type, so the round trigger stays on for the leave event.
  get_component<gallows::BoxCollider>()->set_enabled(false);
  // The arrow is found by position, so it must remain child 0 of this object.
  transform().child(0).game_object().set_active(false);
}

void tutorialTriggers::on_trigger_exit(gallows::Collider& other) {
  if (!game::tutorial::is_player(other)) return;
  fx->set_active(true);
}

void TUtorialTriggerCheck::on_trigger_enter(gallows::Collider& other) {
  if (game::tutorial::is_player(other)) game_object().set_active(false);
}

void ForTutorial::on_trigger_enter(gallows::Collider& other) {
  if (!game::tutorial::is_player(other)) return;
  NewpanelCronch->set_active(true);
  // Only the collider goes off; the object stays active.
  get_component<gallows::Collider>()->set_enabled(false);
}

void CameraenterTutorial::on_trigger_enter(gallows::Collider& other) {
  if (!game::tutorial::is_player(other)) return;
  if (!CameraPanel->active_self()) CameraPanel->set_active(true);
}
