/*
 * Turns pointer samples into handler calls. A press picks its target and remembers the receivers
 * under the pointer's id, moves turn into drag events for that entry, and a release removes it,
 * sends on_release, perhaps on_click and on_end_drag, and leaves a record for last_release.
 * Handlers can change the scene or the pointer table while they run, so receivers are held as
 * Refs, checked again at delivery, and table entries are looked up anew after calls.
 */
#include "platform/ui/event_system.h"

#include "platform/core/engine.h"
#include "platform/ui/raycast.h"

namespace gallows {
namespace {

// A function-local static exists from its first use, so the default can be set during static
// initialization in any order.
EventSystem::WorldPicker& default_picker() {
  static EventSystem::WorldPicker picker;
  return picker;
}

}  // namespace

void EventSystem::set_default_world_picker(WorldPicker picker) {
  default_picker() = std::move(picker);
}

const EventSystem::Release* EventSystem::last_release(int pointer_id) const {
  auto it = last_release_.find(pointer_id);
  return it == last_release_.end() ? nullptr : &it->second;
}

void EventSystem::route(const std::vector<PointerSample>& samples) {
  // Handlers may feed input while they run; route what this frame brought.
  const std::vector<PointerSample> frame_samples = samples;
  for (const PointerSample& sample : frame_samples) {
    switch (sample.action) {
      case PointerAction::kDown:
        press(sample.pointer_id, sample.position);
        break;
      case PointerAction::kMove:
        move(sample.pointer_id, sample.position);
        break;
      case PointerAction::kUp:
        release(sample.pointer_id, sample.position, false);
        break;
      case PointerAction::kCancel:
        release(sample.pointer_id, sample.position, true);
        break;
    }
  }
}

// The receiver was found earlier, perhaps frames ago at the press, so whether it still exists and
// is enabled is checked here; if not, the event is dropped silently.
template <class H, class Call>
void EventSystem::deliver(const Ref<Component>& receiver, const char* hook, Call&& call) {
  Component* component = receiver.get();
  if (!component || !component->is_active_and_enabled()) return;
  H* handler = component_cast<H>(component);
  if (!handler) return;
  engine_.guarded(*component, hook, [&] { call(*handler); });
}

// over_ui ends up false whenever the UI was missed, even if the scene has nothing there either.
// The engine's own picker takes precedence over the default one.
GameObject* EventSystem::object_under(Vec2 position, bool& over_ui) {
  over_ui = true;
  if (GameObject* hit = raycast_ui(engine_, position)) return hit;
  over_ui = false;
  const WorldPicker& picker = picker_ ? picker_ : default_picker();
  if (!picker) return nullptr;
  try {
    GameObject* picked = picker(engine_, position);
    // A picker may return an object that is inactive or on its way out; that counts as a miss.
    return picked && picked->active_in_hierarchy() && !picked->being_destroyed() ? picked : nullptr;
  } catch (const std::exception& e) {
    log::error("picking the scene at ({}, {}) failed: {}", position.x, position.y, e.what());
    return nullptr;
  }
}

PointerEvent EventSystem::event_for(int id, const Pointer& pointer, Vec2 delta) const {
  return {id, pointer.position, pointer.press_position, delta, pointer.pressed_on, pointer.over_ui};
}

void EventSystem::press(int id, Vec2 position) {
  // A second down without an up in between cancels the old press first, so its handlers get
  // on_release and on_end_drag but no click.
  if (pointers_.contains(id)) release(id, pointers_[id].position, true);
  Pointer pointer;
  pointer.press_position = pointer.position = pointer.last_drag_position = position;
  GameObject* hit = object_under(position, pointer.over_ui);
  pointer.pressed_on = hit;
  if (hit && !pointer.over_ui) {
    engine_.deliver_event(*hit, kHookPointerDown, "on_pointer_down",
                          [](Component& c) { c.on_pointer_down(); });
    // Kept for the release record only: on_release and on_click do not depend on it.
    for (const auto& c : hit->components()) {
      if ((c->hooks() & kHookPointerDown) && !c->being_destroyed()) {
        pointer.scene_receiver = c.get();
        break;
      }
    }
  }
  pointer.click_receiver = find_handler<PointerClickHandler>(hit).first;
  pointer.drag_receiver = find_handler<DragHandler>(hit).first;
  Component* down = find_handler<PointerDownHandler>(hit).first;
  // The press and click receivers may be different components. on_release later goes to the object
  // of the press receiver, which is the click receiver when nothing takes on_press.
  pointer.press_receiver = down ? down : pointer.click_receiver.get();
  if (Component* receiver = pointer.press_receiver.get())
    pointer.press_object = &receiver->game_object();
  const PointerEvent event = event_for(id, pointer, {0, 0});
  // Stored before on_press runs, so a handler that asks pointer_pressed for this id already gets
  // true.
  pointers_[id] = pointer;
  if (down) deliver<PointerDownHandler>(down, "on_press", [&](auto& h) { h.on_press(event); });
}

void EventSystem::send_release(Pointer& pointer, const PointerEvent& event) {
  GameObject* object = pointer.press_object.get();
  // Cleared before any handler runs, so one press sends on_release at most once: after a drag has
  // taken the pointer, the final release finds null here.
  pointer.press_object = nullptr;
  if (!object) return;
  // The receivers as they stand now: handlers may add or remove components meanwhile.
  std::vector<Component*> receivers;
  for (const auto& c : object->components()) {
    if (!c->being_destroyed() && component_cast<PointerUpHandler>(c.get()))
      receivers.push_back(c.get());
  }
  for (Component* receiver : receivers) {
    deliver<PointerUpHandler>(receiver, "on_release", [&](auto& h) { h.on_release(event); });
  }
}

void EventSystem::move(int id, Vec2 position) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;  // a pointer moving over the screen without a press
  Pointer& pointer = it->second;
  pointer.position = position;
  Component* drag = pointer.drag_receiver.get();
  if (!drag) return;
  if (!pointer.dragging) {
    // Measures the straight distance from the press, not the path travelled. With a threshold of
    // 10 and a press at (100, 100), a move to (106, 107) is about 9.2 and waits, while (106, 108)
    // is exactly 10 and begins the drag.
    if (glm::length(position - pointer.press_position) < drag_threshold) return;
    pointer.dragging = true;
    // Dragging takes the pointer from a different press receiver (a button on a
    // scrolling list): that one is released and gets no click.
    if (pointer.press_object.get() != &drag->game_object()) {
      send_release(pointer, event_for(id, pointer, {0, 0}));
      pointer.click_allowed = false;
    }
    const PointerEvent begin = event_for(id, pointer, position - pointer.press_position);
    deliver<DragHandler>(pointer.drag_receiver, "on_begin_drag",
                         [&](auto& h) { h.on_begin_drag(begin); });
  }
  // A handler above may have ended the press (a scene load, a destroyed pointer target).
  it = pointers_.find(id);
  if (it == pointers_.end()) return;
  Pointer& still = it->second;
  // last_drag_position starts at the press, so the first on_drag makes up for the moves held back
  // by the threshold: press at (100, 100), then (106, 108) gives (6, 8), then (110, 108) gives (4,
  // 0). A zero delta sends nothing.
  const Vec2 delta = position - still.last_drag_position;
  if (delta == Vec2(0, 0)) return;
  still.last_drag_position = position;
  const PointerEvent event = event_for(id, still, delta);
  deliver<DragHandler>(still.drag_receiver, "on_drag", [&](auto& h) { h.on_drag(event); });
}

void EventSystem::release(int id, Vec2 position, bool canceled) {
  if (!pointers_.contains(id)) return;
  // The last stretch is routed as a move first, so a drag's deltas reach the release point and a
  // quick flick can still begin a drag. It runs handlers, hence the new lookup below. A cancel
  // skips it, and its events carry the last known position.
  if (!canceled && pointers_[id].position != position) move(id, position);
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  Pointer pointer = it->second;
  // The entry goes before the handlers run, so pointer_pressed is already false in them, and the
  // copy keeps the data they need.
  pointers_.erase(it);
  const PointerEvent event = event_for(id, pointer, {0, 0});

  Release record;
  record.press_position = pointer.press_position;
  record.release_position = position;
  record.pressed_on = pointer.pressed_on;
  record.press_receiver = pointer.press_receiver;
  record.scene_receiver = pointer.scene_receiver;
  record.over_ui = pointer.over_ui;

  send_release(pointer, event);
  bool over_ui = true;
  // Looked up after on_release, so the click is judged against the scene as those handlers left
  // it.
  GameObject* under = canceled ? nullptr : object_under(position, over_ui);
  record.released_on = under;
  Component* clicked = pointer.click_receiver.get();
  // Handlers are compared, not the objects hit: a press on a button's label and a release on its
  // icon both lead up to the same button and click it. A drag by a handler on the pressed object
  // leaves the click allowed.
  if (!canceled && pointer.click_allowed && clicked && clicked->is_active_and_enabled() &&
      find_handler<PointerClickHandler>(under).first == clicked) {
    record.clicked = true;
    record.click_receiver = clicked;
    deliver<PointerClickHandler>(clicked, "on_click", [&](auto& h) { h.on_click(event); });
  }
  // Also sent on a cancel, so every on_begin_drag is followed by an attempt to deliver on_end_drag
  // while the entry lasts.
  if (pointer.dragging)
    deliver<DragHandler>(pointer.drag_receiver, "on_end_drag",
                         [&](auto& h) { h.on_end_drag(event); });
  // Stored last, so handlers that call last_release during this release still see the previous
  // record.
  last_release_[id] = std::move(record);
}

}  // namespace gallows
