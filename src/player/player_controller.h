#pragma once

// The player's side of the stealth attacks, on the player character: each press of the
// neck-break button plays the knife attack once, at half game speed (the kill puts the
// speed back). It also carries the "holding an object" flag that the crate trigger
// writes, the protection panel switch, and the neck-break sound for animation events.
#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class player_controller : public gallows::Component {
 public:
  gallows::Ref<gallows::Animator> Anim;
  bool Player_hit = false;
  gallows::Ref<gallows::GameObject> ProtectionPanel;
  bool isHolding = false;

  void start() override;
  void update() override;

  void Knife_Attack_0();
  void Knife_Attack_1();
  void Hands_neck_Attack();
  void HoldState(int i);
  void Fnc_ProtectionPanel(int a);
  // The neck-break crack, for the attack clips' animation events; silent while the
  // player has switched sounds off.
  void NeckBreakSound();

 private:
  void attack(const char* state);
};
