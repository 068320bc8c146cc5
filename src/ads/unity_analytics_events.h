#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

// Sends the engine analytics service's standard game-start event once per launch, and
// offers its level, screen and custom events. Like the other persistent senders, the first
// one created survives scene loads and later copies remove themselves, so returning to
// the menu neither repeats "game_start" nor piles up senders.
class UnityAnalyticsEvents : public gallows::Component {
 public:
  static inline gallows::Ref<UnityAnalyticsEvents> instance;

  void awake() override;

  void GameStartEvent();
  void LevelStartEvent(int levelNum);
  void LevelCompleteEvent(int levelNum);
  void LevelFailed(int levelNum);
  void ScreenVisit(std::string screenName);
  void CustomEvent(std::string eventName, std::string eventType, int eventData);
};
