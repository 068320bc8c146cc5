#pragma once

#include "platform/anim/animator.h"
#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/packages/character/third_person_camera.h"

class NewNeckBreakScript;

// The victim double: the copy of a guard that carries the victim's animations. While it
// waits, the player stepping in front of it sends the live guard back (once). A press of
// the neck-break button starts the victim animation; `Timeleft` game seconds later the
// guard is dead, the player is paid 25 coins and the HUD is back.
class Neckbreak_vivtm : public gallows::Component {
 public:
  gallows::Ref<gallows::Animator> Anim;
  gallows::Ref<gallows::GameObject> orignal;
  gallows::Ref<gallows::Transform> target;
  gallows::List<gallows::Ref<gallows::GameObject>> Bloodsplash;
  float Timeleft = 1.0f;
  bool hit = true;
  bool die = false;
  bool resetTarget = false;
  gallows::Ref<gallows::ThirdPersonCamera> ThirdPeeCamera;

  ~Neckbreak_vivtm() override;
  void start() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;

  void Break();
  void ResetTarget();
  void PrintFloat(int i);
  void back_knife_1_victm();
  void back_NeckBreak();
  void neckbreak_turnoff();

  // Doubles in sight that can still take a neck-break press (their guard not yet dead).
  static int takers();

 private:
  void kill_the_guard();
  bool finished_ = false;  // the guard is dead: nothing more to do with any press
};

// On the victim double too: while the guard is alive, the player stepping in front of the
// double brings the live guard back (once).
class LineofSight : public gallows::Component {
 public:
  gallows::Ref<gallows::Transform> MainPlayer;
  bool resetTarget = false;
  gallows::Ref<NewNeckBreakScript> ParentGameObject;

  void start() override;
  void update() override;
};

// Scene wiring on the victim double: the neck-break button is offered while the double
// waits behind its guard for the press, and taken away when it goes.
class NeckBreakOffer : public gallows::Component {
 public:
  void on_enable() override;
  void on_disable() override;
};
