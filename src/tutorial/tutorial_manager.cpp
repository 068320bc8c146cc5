/*
 * Closes the hint box by switching off the object it sits on, and brings up the camera-move
 * highlight through a timed sequence. The action named JoystickDone is bound to StartJoystickDone,
 * which hands the coroutine to start_sequence.
 */
#include "tutorial/tutorial_manager.h"

#include "platform/data/type_builder.h"

GALLOWS_REGISTER(tutorial) {
  type.action("Major_hint", &tutorial::Major_hint);
}

GALLOWS_REGISTER(TutorialManager) {
  type.field("JoyStick", &TutorialManager::JoyStick)
      .field("Jump", &TutorialManager::Jump)
      .field("Crouch", &TutorialManager::Crouch)
      .field("Punch", &TutorialManager::Punch)
      .field("PickUp", &TutorialManager::PickUp)
      .field("LockOnTarget", &TutorialManager::LockOnTarget)
      .field("Sprint", &TutorialManager::Sprint)
      .field("LevelTime", &TutorialManager::LevelTime)
      .field("Hint", &TutorialManager::Hint)
      .field("CameraMove", &TutorialManager::CameraMove)
      .field("Health", &TutorialManager::Health)
      .action("JoystickDone", &TutorialManager::StartJoystickDone);
}

void tutorial::Major_hint() {
  game_object().set_active(false);
}

void TutorialManager::StartJoystickDone() {
  start_sequence(JoystickDone(), "JoystickDone");
}

// CameraMove is first used after the wait, so it must still refer to an object one second after
// the action.
gallows::Sequence TutorialManager::JoystickDone() {
  co_await gallows::seconds(1);
  CameraMove->set_active(true);
}
