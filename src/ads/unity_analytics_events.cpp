/*
 * Passes game, level, screen and custom events on to the engine analytics service. awake() keeps
 * one persistent sender in the static instance, and only a copy that gets past its duplicate check
 * sends the game-start event. The remaining methods forward their arguments and touch no shared
 * state.
 */
#include "ads/unity_analytics_events.h"

#include "platform/core/engine.h"
#include "platform/data/type_builder.h"
#include "platform/packages/analytics/engine_analytics.h"

GALLOWS_REGISTER(UnityAnalyticsEvents) {
  type.field("instance", &UnityAnalyticsEvents::instance)
      .action("GameStartEvent", &UnityAnalyticsEvents::GameStartEvent)
      .action("LevelStartEvent", &UnityAnalyticsEvents::LevelStartEvent)
      .action("LevelCompleteEvent", &UnityAnalyticsEvents::LevelCompleteEvent)
      .action("LevelFailed", &UnityAnalyticsEvents::LevelFailed)
      .action("ScreenVisit", &UnityAnalyticsEvents::ScreenVisit)
      .action("CustomEvent", &UnityAnalyticsEvents::CustomEvent);
}

void UnityAnalyticsEvents::awake() {
  // A first sender on its way out (destroyed this frame) no longer counts.
  const UnityAnalyticsEvents* first = instance.get();
  if (first && first != this && !first->being_destroyed()) {
    gallows::engine().destroy(&game_object());
    return;
  }
  instance = this;
  // Must stay below the duplicate check: a later copy returns before this, so reopening its scene
  // sends no second start event.
  GameStartEvent();
  gallows::engine().dont_destroy_on_load(&game_object());
}

void UnityAnalyticsEvents::GameStartEvent() {
  gallows::engine_analytics::game_start();
}

void UnityAnalyticsEvents::LevelStartEvent(int levelNum) {
  gallows::engine_analytics::level_start(levelNum);
}

void UnityAnalyticsEvents::LevelCompleteEvent(int levelNum) {
  gallows::engine_analytics::level_complete(levelNum);
}

void UnityAnalyticsEvents::LevelFailed(int levelNum) {
  gallows::engine_analytics::level_fail(levelNum);
}

void UnityAnalyticsEvents::ScreenVisit(std::string screenName) {
  gallows::engine_analytics::screen_visit(screenName);
}

void UnityAnalyticsEvents::CustomEvent(std::string eventName, std::string eventType,
                                       int eventData) {
  // The event type becomes the key of a one-entry payload: eventType "coins" with eventData 5
  // sends {"coins": 5}.
  gallows::engine_analytics::custom_event(eventName, gallows::Value{{eventType, eventData}});
}
