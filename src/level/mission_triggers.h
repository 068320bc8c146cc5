#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace gallows {
class Collider;
}

// The small triggers the missions are scripted with. Each reacts to the player alone.

// A named area: walking in (or bumping into it) shows its object name as the location.
class LocationCheck : public gallows::Component {
 public:
  void on_trigger_enter(gallows::Collider& other) override;
  void on_collision_enter(gallows::Collider& other) override;
};

// The binocular overlay, shown while the player stands in the lookout.
class level7Mission2 : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> binoculor_Image;

  void on_trigger_enter(gallows::Collider& other) override;
  void on_trigger_exit(gallows::Collider& other) override;
};

// Opens panel `id` of the level's panel switcher on the player's first entry.
class PlayerTrigerPanel : public gallows::Component {
 public:
  int id = 0;
  bool once = true;      // still to open (cleared by the first visit)
  bool reopens = false;  // opens at every visit, e.g. records a player may close unread

  void on_trigger_enter(gallows::Collider& other) override;
};

// Plays the map cutscene when its object is tagged "prison1".
class PlayerTriggercheck : public gallows::Component {
 public:
  void on_trigger_enter(gallows::Collider& other) override;
};

// Notes that a puzzle's circle bot stands in the volume; nothing reads it.
class StayChec : public gallows::Component {
 public:
  bool entered = false;

  void on_trigger_stay(gallows::Collider& other) override;
};

// Starts the main hole's animation.
class Final_ot : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> mainhole;

  void on_trigger_enter(gallows::Collider& other) override;
};

// Set pieces prepared at level start.
class mission8LevelDesign : public gallows::Component {
 public:
  gallows::Ref<gallows::GameObject> OrignalGround;
  gallows::Ref<gallows::GameObject> LightGround;
  gallows::Ref<gallows::GameObject> Lights;

  void start() override;
};
