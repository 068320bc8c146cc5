#pragma once

#include "platform/anim/playable_director.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

// The main menu's timelines: the introduction with the prison bus the first time the game
// starts ("PlayOnceAnimation" 0), the menu scene on every later visit. The introduction's
// opening can be skipped by watching a rewarded video, which moves it on to its main part.
class MainMenuTimelineManager : public gallows::Component {
 public:
  template <class T>
  using Ref = gallows::Ref<T>;
  using GameObjectRef = Ref<gallows::GameObject>;

  static inline Ref<MainMenuTimelineManager> instance;

  GameObjectRef PrisonBus;
  GameObjectRef TimelineMainScene;  // the introduction
  GameObjectRef TimelineMenuScene;  // the menu scene
  Ref<gallows::PlayableDirector> _MainScenetimeline1;
  Ref<gallows::PlayableDirector> _MenuScenetimeline1;
  GameObjectRef startTimeLine;  // the introduction's opening
  GameObjectRef mainTimeLine;   // what follows the opening
  GameObjectRef noConnection;   // shown when no rewarded video can be had

  void awake() override;
  void start() override;
  void update() override;

  void SetMainTimeline();
  void ShowVideoNew();
};
