#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/input/touch.h"
#include "platform/ui/pointer_handlers.h"

namespace gallows {

class Engine;

// Routes each frame's pointer presses, moves and releases (every finger and the mouse) to
// the components that take them; see pointer_handlers.h for who receives what. A press
// goes to the top-most UI element under the pointer (raycast.h). When no UI element is
// there, the press goes on to the scene: the world picker turns the screen point into the
// object it touches (3D or 2D), whose components get on_pointer_down() and, like UI
// elements, the handler events. Handlers run inside the frame's input phase; an exception
// in one is logged with the component and the event, and routing goes on.
class EventSystem {
 public:
  // Turns a screen point into the scene object it touches, or nullptr. The application
  // wires this to its cameras and physics; without one, presses beside the UI reach
  // nothing.
  using WorldPicker = std::function<GameObject*(Engine& engine, Vec2 screen_point)>;

  explicit EventSystem(Engine& engine) : engine_(engine) {}

  // For this engine only, or for every engine that has none of its own.
  void set_world_picker(WorldPicker picker) { picker_ = std::move(picker); }
  static void set_default_world_picker(WorldPicker picker);

  // Pixels the pointer must travel from its press before a drag begins.
  float drag_threshold = 10;

  void route(const std::vector<PointerSample>& samples);

  // How the last press and release of a pointer went, for tools that need to know whether
  // a click arrived.
  struct Release {
    Vec2 press_position{0, 0};
    Vec2 release_position{0, 0};
    Ref<GameObject> pressed_on;     // what the press landed on
    Ref<Component> press_receiver;  // who got on_press (or would have got the click)
    Ref<Component> click_receiver;  // who got on_click, when one did
    // A scene component that took the press itself (on_pointer_down), as a puzzle's ring
    // does: a press without any UI handler that still did something.
    Ref<Component> scene_receiver;
    Ref<GameObject> released_on;  // what lay under the release
    bool over_ui = true;
    bool clicked = false;
  };
  const Release* last_release(int pointer_id) const;
  bool pointer_pressed(int pointer_id) const { return pointers_.contains(pointer_id); }

 private:
  struct Pointer {
    Vec2 press_position{0, 0};
    Vec2 position{0, 0};
    Vec2 last_drag_position{0, 0};
    Ref<GameObject> pressed_on;
    Ref<GameObject> press_object;  // where on_release goes
    Ref<Component> press_receiver;
    Ref<Component> click_receiver;
    Ref<Component> drag_receiver;
    Ref<Component> scene_receiver;
    bool over_ui = true;
    bool dragging = false;
    bool click_allowed = true;
  };

  void press(int id, Vec2 position);
  void move(int id, Vec2 position);
  void release(int id, Vec2 position, bool canceled);
  GameObject* object_under(Vec2 position, bool& over_ui);
  PointerEvent event_for(int id, const Pointer& pointer, Vec2 delta) const;
  void send_release(Pointer& pointer, const PointerEvent& event);
  template <class H, class Call>
  void deliver(const Ref<Component>& receiver, const char* hook, Call&& call);

  Engine& engine_;
  WorldPicker picker_;
  std::map<int, Pointer> pointers_;
  std::map<int, Release> last_release_;
};

}  // namespace gallows
