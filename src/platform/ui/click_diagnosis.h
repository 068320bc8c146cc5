#pragma once

#include <optional>
#include <string>

#include "platform/core/math.h"
#include "platform/ui/event_system.h"

namespace gallows {

class Component;
class GameObject;

// Why a click on this UI element would not reach it or would be ignored, as a phrase for
// the log ("it is hidden: 'Canvas/Panel' is inactive"), or nullopt when nothing about the
// element itself stands in the way (something drawn over it still may).
std::optional<std::string> why_clicks_miss(const GameObject& element);

// What a press and release at `point` really did, from the event system's record of it.
struct ClickOutcome {
  bool handler_ran = false;
  // The handler that got the press (and the click, when `clicked`); null when none ran or
  // when it destroyed itself in its handler.
  const Component* receiver = nullptr;
  bool clicked = false;
  // "clicked 'Canvas/Play'", "pressed 'Canvas/Stick'", "pressed the scene object 'Ring1'"
  // (a scene component took the press itself), "the pointer at (300, 680) landed
  // on 'Canvas/Panel', which takes no clicks", "the pointer at ... reached the scene
  // object 'Crate', which takes no clicks" or "nothing at (10, 10) takes pointer input".
  std::string text;
};
ClickOutcome describe_click(const EventSystem::Release* release, Vec2 point);

}  // namespace gallows
