#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace gallows {
class Collider;
}

// Keeps a timeline object from playing with the scene's start: switches it off when this
// component is created.
class timelineoff : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> Timeline;

  void awake() override;
};

// Plays the level-5 talk each time the player walks into this trigger volume.
class timeLinePlay : public gallows::Component {
 public:
  void on_trigger_enter(gallows::Collider& other) override;
};
