#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"
#include "platform/packages/character/guard_ai.h"
#include "platform/packages/character/third_person_camera.h"

// The kill logic of one guard, on the guard's root. The root holds the live guard (child
// 0, with the AI and its visible body as its own child 0) and the victim double (child 1,
// off until the animated kill begins). Each frame it offers the lock-on button within
// `LockOnMax`, swaps in the victim double once, on the first frame within
// `TriggerDistPoint`, if the player is crouched and locked on a guard, turns the guard's
// health reaching 0 into its death (the root goes 10 seconds later), and carries out the
// cutscene kill its zone asks for.
class NewNeckBreakScript : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> MainPlayer;
  gallows::Ref<gallows::ThirdPersonCamera> MainCamera;
  gallows::Ref<gallows::GameObject> OrignalEnemy;
  gallows::Ref<gallows::GameObject> DumyEnemy;
  gallows::Ref<gallows::GuardAI> EnemyController;
  int LockOnMax = 6;
  int TriggerDistPoint = 2;
  float EnemyHealth = 0;
  bool _Randomkill = false;
  bool _ResetTarget = false;
  float deadbodyActiveTime = 0;
  bool Death = false;
  float dist = 0;

  void start() override;
  void update() override;
  void late_update() override;

  void NeckBreakTrigger();
  void SwitchEnemys(int index);
  void DeathByStealthKill();
  void PlayerCrouchShift();
  gallows::Sequence ResetFirstState();

 private:
  // The change from alive to dead: the lock is let go and sub-level 18 counts the kill.
  void record_death();
  bool without_ai_ = false;
  bool crouched_before_cutscene_ = false;
};
