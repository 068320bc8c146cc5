#pragma once

#include <string>

#include "platform/anim/playable_director.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

// The level's cutscene timelines: the two stealth-kill cutscenes (which one plays follows
// `Situation`, written by the guard's cutscene-kill zone), the kitchen scene, the level-5
// talk, the level-7 map and the level-8 mission scene. Playing one switches its object on,
// starts its director where needed and sets the running graph's speed.
class TimelineManager : public gallows::Component {
 public:
  template <class T>
  using Ref = gallows::Ref<T>;
  using GameObjectRef = Ref<gallows::GameObject>;
  using DirectorRef = Ref<gallows::PlayableDirector>;

  static inline Ref<TimelineManager> instance;

  // "Weaponsituation" or "UnArmedsituation"; anything else plays nothing.
  std::string Situation;
  GameObjectRef TimelineNeckBreakGameObject;  // the unarmed stealth kill
  DirectorRef _TimelineNeckBreak;
  GameObjectRef TimelineNeckBreak1GameObject;  // the armed stealth kill
  DirectorRef _TimelineNeckBreak1;
  // The other cutscenes are optional: a level without one leaves it empty.
  GameObjectRef TimelineKitchenEat;
  DirectorRef _TimelineKitchenEat;
  GameObjectRef TimelineLevel5Talk;
  DirectorRef _TimelineLevel5Talk;
  GameObjectRef TimelineLevel7Map;
  DirectorRef _TimelineLevel7Map;
  GameObjectRef TimelineLevel8Mission;
  DirectorRef _TimelineLevel8Mission;

  void awake() override;
  void start() override;

  void StealthAnimPlay();
  void PlayNeckbreak1ANIM();
  void WeaponeAttackANIM();
  void KitchenEatAnimPlay();
  void Level5AnimPlay();
  void Level7MapAnimPlay();
  void Level8MissionAnimPlay();
};
