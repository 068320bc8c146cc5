#pragma once

#include <utility>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace gallows {

// What the UI event system tells a handler. Positions are screen pixels, origin at the
// bottom-left corner.
struct PointerEvent {
  int pointer_id = -1;  // a finger id, or -1 for the mouse
  Vec2 position{0, 0};
  Vec2 press_position{0, 0};
  // Drag events: the movement since the previous drag event of this drag (for the first,
  // since the press). The deltas of one drag add up to its whole movement.
  Vec2 delta{0, 0};
  Ref<GameObject> pressed_object;  // what the press landed on
  bool over_ui = true;             // false when the press landed on a picked scene object
};

// Components take pointer input by deriving from these after their Component base (the
// registry reaches a component's fields through its Component address, so Component
// must stay the first base: `class Knob : public Component, public DragHandler`). The event
// system looks for a handler from the object under the pointer up through its parents
// and calls the first one that is enabled on an active object:
//   - press: the first PointerDownHandler (else the first PointerClickHandler) receives
//     on_press and, when the pointer goes up, on_release;
//   - click: on release, the first PointerClickHandler above the object under the pointer
//     receives on_click if it is the same one found at the press and no drag by another
//     handler took the pointer;
//   - drag: the first DragHandler found at the press receives on_begin_drag once the
//     pointer has moved `EventSystem::drag_threshold` pixels, on_drag for every move after
//     that, and on_end_drag on release.
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void on_press(const PointerEvent& event) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void on_release(const PointerEvent& event) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void on_click(const PointerEvent& event) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void on_begin_drag(const PointerEvent&) {}
  virtual void on_drag(const PointerEvent& event) = 0;
  virtual void on_end_drag(const PointerEvent&) {}
};

// The first enabled component of kind H on the object or its ancestors, or none.
template <class H>
std::pair<Component*, H*> find_handler(const GameObject* object) {
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
    for (const auto& c : t->game_object().components()) {
      if (!c->is_active_and_enabled()) continue;
      if (auto* handler = component_cast<H>(c.get())) return {c.get(), handler};
    }
  }
  return {nullptr, nullptr};
}

}  // namespace gallows
