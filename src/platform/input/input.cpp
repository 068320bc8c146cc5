/*
 * Collects input from outside in a queue and turns it into per-frame state that game code can
 * poll. The feeding methods for keys, mouse and touches only queue events; before_update retires
 * the last frame's state and then applies them in order. Virtual axes and buttons skip the queue
 * and change at once. Switches store the frame number of their last press and release, so "went
 * down this frame" is a comparison with now() and nothing has to be cleared.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/errors.h"
#include "platform/input/keyboard_axes.h"

namespace gallows {

uint64_t Input::now() const {
  return engine_.frame_index();
}

// A change made between frames (a scenario step pressing an on-screen button) belongs to
// the next frame, so the components of that frame see it go down.
uint64_t Input::frame_of_change() const {
  // Between frames with frame_index 41 the stamp is 42; during frame 41 it is 41.
  return engine_.in_frame() ? engine_.frame_index() : engine_.frame_index() + 1;
}

// Callers test held or the holder count first, because pressing again would stamp a new "down"
// frame.
void Input::press(Switch& s) const {
  s.held = true;
  s.down = frame_of_change();
}

// The down stamp stays, so a switch pressed and released within one frame reads as both down and
// up in it.
void Input::release(Switch& s) const {
  s.held = false;
  s.up = frame_of_change();
}

// --- feeding -----------------------------------------------------------------------

void Input::key_down(Key key) {
  queue_.push_back({Kind::kKeyDown, key});
}
void Input::key_up(Key key) {
  queue_.push_back({Kind::kKeyUp, key});
}
void Input::key_press(Key key) {
  queue_.push_back({Kind::kKeyPress, key});
}
void Input::mouse_down(Vec2 position) {
  queue_.push_back({Kind::kMouseDown, {}, 0, position});
}
void Input::mouse_move(Vec2 position) {
  queue_.push_back({Kind::kMouseMove, {}, 0, position});
}
void Input::mouse_up(Vec2 position) {
  queue_.push_back({Kind::kMouseUp, {}, 0, position});
}
void Input::touch_began(int finger, Vec2 position) {
  queue_.push_back({Kind::kTouchBegan, {}, finger, position});
}
void Input::touch_moved(int finger, Vec2 position) {
  queue_.push_back({Kind::kTouchMoved, {}, finger, position});
}
void Input::touch_ended(int finger, Vec2 position) {
  queue_.push_back({Kind::kTouchEnded, {}, finger, position});
}
void Input::touch_canceled(int finger) {
  queue_.push_back({Kind::kTouchCanceled, {}, finger});
}

// Tells how the finger will stand once the waiting events are applied, by replaying them over the
// current touch without changing anything. Testing the kind also keeps out key and mouse events
// that happen to carry the same finger number.
bool Input::finger_down_after_queue(int finger) const {
  const Touch* touch = find_touch(finger);
  bool down = touch && touch->phase != TouchPhase::kEnded && touch->phase != TouchPhase::kCanceled;
  for (const Event& e : queue_) {
    if (e.finger != finger) continue;
    if (e.kind == Kind::kTouchBegan) down = true;
    if (e.kind == Kind::kTouchEnded || e.kind == Kind::kTouchCanceled) down = false;
  }
  return down;
}

void Input::set_virtual_axis(std::string_view name, float value) {
  // NaN needs its own case because clamp would let it through; 2.5 becomes 1.
  value = std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
  auto it = virtual_axes_.find(name);
  if (it == virtual_axes_.end()) {
    virtual_axes_.emplace(std::string(name), value);
  } else {
    it->second = value;
  }
}

void Input::press_virtual_button(std::string_view name) {
  auto it = virtual_buttons_.find(name);
  if (it == virtual_buttons_.end())
    it = virtual_buttons_.emplace(std::string(name), VirtualButton{}).first;
  // Several holders can share a button and only the first one presses it: with two holders, one
  // release leaves it held.
  if (it->second.holders++ == 0) press(it->second.state);
}

void Input::release_virtual_button(std::string_view name) {
  auto it = virtual_buttons_.find(name);
  // A release without a matching press is ignored, so the count cannot fall below zero.
  if (it == virtual_buttons_.end() || it->second.holders == 0) return;
  if (--it->second.holders == 0) release(it->second.state);
}

// --- the input phase ---------------------------------------------------------------

void Input::before_update() {
  // Must come first: it would otherwise wipe the pointer events and phases that this frame is
  // about to produce.
  retire_last_frame();
  std::vector<Event> pending;
  // The queue is emptied before the loop because postponed events are pushed back into it for the
  // next frame.
  pending.swap(queue_);
  std::set<int> waiting;  // fingers whose later events must keep their order
  for (const Event& e : pending) {
    // Relies on the touch kinds standing last in the enum, starting with kTouchBegan.
    const bool touch = e.kind >= Kind::kTouchBegan;
    if (touch && waiting.contains(e.finger)) {
      queue_.push_back(e);
      continue;
    }
    // If a finger's "began" and "ended" arrive together, the first is applied now and the second
    // waits a frame, so polling code gets to see the touch. Other fingers carry on.
    if (!apply(e)) {
      queue_.push_back(e);
      waiting.insert(e.finger);
    }
  }
}

void Input::retire_last_frame() {
  pointer_events_.clear();
  changed_fingers_.clear();
  // Finished touches stay readable for the frame in which they ended and are dropped here.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::kEnded || t.phase == TouchPhase::kCanceled;
  });
  // A resting finger sends no events, so each remaining touch counts as stationary until one
  // arrives.
  for (Touch& t : touches_) {
    t.phase = TouchPhase::kStationary;
    t.delta_position = {0, 0};
  }
  // Keys fed by key_press stay held for one frame and are let go here, unless a key_up came first.
  for (Key key : one_frame_keys_)
    if (keys_[index(key)].held) release(keys_[index(key)]);
  one_frame_keys_.clear();
}

bool Input::apply(const Event& e) {
  switch (e.kind) {
    case Kind::kKeyDown:
      // Repeated key-down events for a held key are swallowed, so the key does not seem to go down
      // again.
      if (!keys_[index(e.key)].held) press(keys_[index(e.key)]);
      return true;
    case Kind::kKeyPress:
      if (!keys_[index(e.key)].held) press(keys_[index(e.key)]);
      one_frame_keys_.push_back(e.key);
      return true;
    case Kind::kKeyUp:
      if (keys_[index(e.key)].held) release(keys_[index(e.key)]);
      // Taken off the list so that a later press of the same key is not cut short by the next
      // retire_last_frame.
      std::erase(one_frame_keys_, e.key);
      return true;
    case Kind::kMouseDown:
      pointer_position_ = e.position;
      if (!pointer_.held) press(pointer_);
      pointer_events_.push_back({kMousePointer, PointerAction::kDown, e.position});
      return true;
    case Kind::kMouseMove:
      pointer_position_ = e.position;
      pointer_events_.push_back({kMousePointer, PointerAction::kMove, e.position});
      return true;
    case Kind::kMouseUp:
      pointer_position_ = e.position;
      if (pointer_.held) release(pointer_);
      pointer_events_.push_back({kMousePointer, PointerAction::kUp, e.position});
      return true;
    default:
      return apply_touch(e);
  }
}

Touch* Input::touch_of(int finger) {
  for (Touch& t : touches_)
    if (t.finger_id == finger) return &t;
  return nullptr;
}

const Touch* Input::find_touch(int finger) const {
  for (const Touch& t : touches_)
    if (t.finger_id == finger) return &t;
  return nullptr;
}

bool Input::apply_touch(const Event& e) {
  // After a finger begins or ends, its further events wait for the next frame; false tells
  // before_update to postpone them.
  if (changed_fingers_.contains(e.finger)) return false;
  Touch* touch = touch_of(e.finger);
  // Movement adds up over the frame: x going from 10 to 14 to 20 leaves a delta of 10. It uses
  // touch directly, so call it only once touch is known to be set.
  auto move_to = [&](Vec2 position) {
    if (position == touch->position) return;
    touch->delta_position += position - touch->position;
    touch->position = position;
    pointer_events_.push_back({e.finger, PointerAction::kMove, position});
  };
  switch (e.kind) {
    case Kind::kTouchBegan:
      if (touch) {  // a second "began" for a finger already down: it moved there
        move_to(e.position);
        if (touch->phase == TouchPhase::kStationary) touch->phase = TouchPhase::kMoved;
        pointer_follows_touch(*touch);
        return true;
      }
      touches_.push_back({e.finger, e.position, {0, 0}, TouchPhase::kBegan});
      changed_fingers_.insert(e.finger);
      pointer_events_.push_back({e.finger, PointerAction::kDown, e.position});
      pointer_follows_touch(touches_.back());
      return true;
    case Kind::kTouchMoved:
      if (!touch) return true;  // a finger the screen never reported down
      move_to(e.position);
      touch->phase = TouchPhase::kMoved;
      pointer_follows_touch(*touch);
      return true;
    case Kind::kTouchEnded:
    case Kind::kTouchCanceled: {
      if (!touch) return true;
      const bool ended = e.kind == Kind::kTouchEnded;
      // A cancel is queued without a position, so the touch finishes where it was last seen.
      if (ended) move_to(e.position);
      touch->phase = ended ? TouchPhase::kEnded : TouchPhase::kCanceled;
      changed_fingers_.insert(e.finger);
      pointer_events_.push_back(
          {e.finger, ended ? PointerAction::kUp : PointerAction::kCancel, touch->position});
      pointer_follows_touch(*touch);
      return true;
    }
    default:
      return true;
  }
}

// Lets one finger act as the mouse pointer. The first to begin while none is primary takes the
// role and keeps it until it ends or is cancelled. A second finger already down does not inherit
// it, as only a beginning touch can.
void Input::pointer_follows_touch(const Touch& touch) {
  if (!touches_drive_pointer) return;
  if (touch.phase == TouchPhase::kBegan && !primary_finger_) {
    primary_finger_ = touch.finger_id;
    pointer_position_ = touch.position;
    if (!pointer_.held) press(pointer_);
    return;
  }
  if (primary_finger_ != touch.finger_id) return;
  pointer_position_ = touch.position;
  if (touch.phase == TouchPhase::kEnded || touch.phase == TouchPhase::kCanceled) {
    if (pointer_.held) release(pointer_);
    primary_finger_.reset();
  }
}

// --- reading -----------------------------------------------------------------------

const Touch& Input::get_touch(int index) const {
  if (index < 0 || index >= touch_count())
    throw IndexOutOfRange("touch " + std::to_string(index) + " asked for, " +
                          std::to_string(touch_count()) + " touch(es) on the screen");
  return touches_[static_cast<size_t>(index)];
}

bool Input::axis_known(std::string_view name) const {
  return keyboard_axis(name) || virtual_axes_.contains(name) || virtual_buttons_.contains(name);
}

float Input::get_axis(std::string_view name) const {
  // Each unknown name is warned about once, because emplace reports whether it was new; polling
  // every frame would otherwise flood the log.
  if (!axis_known(name)) {
    if (reported_axes_.emplace(name).second)
      log::warn("the input axis '{}' is fed by nothing and reads 0", name);
    return 0;
  }
  float value = 0;
  if (const KeyboardAxis* axis = keyboard_axis(name)) {
    // Several keys for one direction count once, hence the break. Opposite directions held
    // together cancel out to 0.
    for (Key key : axis->negative)
      if (get_key(key)) {
        value -= 1;
        break;
      }
    for (Key key : axis->positive)
      if (get_key(key)) {
        value += 1;
        break;
      }
  }
  if (auto it = virtual_axes_.find(name); it != virtual_axes_.end()) value += it->second;
  if (auto it = virtual_buttons_.find(name); it != virtual_buttons_.end() && it->second.holders > 0)
    value += 1;
  // Sources add up, so a held key and a virtual axis at 0.5 make 1.5, which is cut to 1.
  return std::clamp(value, -1.0f, 1.0f);
}

// Keys of either direction count as pressing the button. Virtual axes are not consulted.
bool Input::get_button(std::string_view name) const {
  if (const KeyboardAxis* axis = keyboard_axis(name)) {
    for (Key key : axis->negative)
      if (get_key(key)) return true;
    for (Key key : axis->positive)
      if (get_key(key)) return true;
  }
  auto it = virtual_buttons_.find(name);
  return it != virtual_buttons_.end() && it->second.holders > 0;
}

bool Input::get_button_down(std::string_view name) const {
  if (const KeyboardAxis* axis = keyboard_axis(name)) {
    for (Key key : axis->negative)
      if (get_key_down(key)) return true;
    for (Key key : axis->positive)
      if (get_key_down(key)) return true;
  }
  auto it = virtual_buttons_.find(name);
  // Compares the stamp and not the holder count, so a tap already released in this frame still
  // counts.
  return it != virtual_buttons_.end() && it->second.state.down == now();
}

bool Input::get_button_up(std::string_view name) const {
  if (const KeyboardAxis* axis = keyboard_axis(name)) {
    for (Key key : axis->negative)
      if (get_key_up(key)) return true;
    for (Key key : axis->positive)
      if (get_key_up(key)) return true;
  }
  auto it = virtual_buttons_.find(name);
  // The stamp is set when the last holder lets go, not at each release.
  return it != virtual_buttons_.end() && it->second.state.up == now();
}

// Throws where the subsystem is missing, so callers get a reference they need not test.
Input& input_of(Engine& engine) {
  Input* found = engine.subsystem<Input>();
  if (!found) throw EngineError("this engine has no input subsystem");
  return *found;
}

// Serves code without an engine at hand by using the current one.
Input& input() {
  return input_of(Engine::current());
}

}  // namespace gallows
