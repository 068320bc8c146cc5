#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/subsystem.h"
#include "platform/input/key.h"
#include "platform/input/touch.h"

namespace gallows {

class Engine;

// The player's input for one engine: keys, touches, the primary pointer, virtual axes and
// buttons. The window front end and the scenario runner feed it; game components read it.
//
// Feeding. Key, mouse and touch events are queued when they arrive and take effect at the
// next frame's input phase, so every component of that frame sees the same state. Events
// of one frame keep their order. A touch that began in a frame ends (or moves) no earlier
// than the next one, so a quick tap still shows a "began" frame and an "ended" frame.
// Virtual axes and buttons (on-screen controls, scenario steps) change at once and hold
// until changed again; a virtual button pressed or released between frames counts as
// going down or up in the next frame.
//
// Reading. "Down" and "up" hold for the frame in which the change took effect (and between
// that frame and the next). The primary pointer is the mouse, and also the first finger
// that touches the screen while `touches_drive_pointer` is set, as on a phone.
class Input : public Subsystem {
 public:
  explicit Input(Engine& engine) : engine_(engine) {}

  // --- feeding: keys, mouse, touches (queued) ----------------------------------------
  void key_down(Key key);
  void key_up(Key key);
  // Down for one frame: down in the next frame, up in the frame after.
  void key_press(Key key);
  void mouse_down(Vec2 position);
  void mouse_move(Vec2 position);
  void mouse_up(Vec2 position);
  void touch_began(int finger, Vec2 position);
  void touch_moved(int finger, Vec2 position);
  void touch_ended(int finger, Vec2 position);
  void touch_canceled(int finger);
  // Whether the finger is on the screen once the queued events have taken effect.
  bool finger_down_after_queue(int finger) const;

  // --- feeding: virtual axes and buttons (at once) -----------------------------------
  // Clamped to -1..1. Adds to what the keyboard gives the same axis.
  void set_virtual_axis(std::string_view name, float value);
  // Presses may nest (two on-screen buttons for "Jump"): the button is held until every
  // press has been released.
  void press_virtual_button(std::string_view name);
  void release_virtual_button(std::string_view name);

  // --- reading ------------------------------------------------------------------------
  bool get_key(Key key) const { return keys_[index(key)].held; }
  bool get_key_down(Key key) const { return keys_[index(key)].down == now(); }
  bool get_key_up(Key key) const { return keys_[index(key)].up == now(); }

  // The keyboard's part plus the virtual axis plus 1 while the virtual button of that
  // name is held, clamped to -1..1; no smoothing. A name nothing has ever fed reads 0
  // and is reported once, since it is most likely misspelt.
  float get_axis(std::string_view name) const;
  bool get_button(std::string_view name) const;
  bool get_button_down(std::string_view name) const;
  bool get_button_up(std::string_view name) const;

  bool pointer_held() const { return pointer_.held; }
  bool pointer_went_down() const { return pointer_.down == now(); }
  bool pointer_went_up() const { return pointer_.up == now(); }
  Vec2 pointer_position() const { return pointer_position_; }

  int touch_count() const { return static_cast<int>(touches_.size()); }
  // Throws IndexOutOfRange outside 0..touch_count()-1.
  const Touch& get_touch(int index) const;
  const std::vector<Touch>& touches() const { return touches_; }
  const Touch* find_touch(int finger) const;

  // This frame's presses, moves and releases of every pointer, in order.
  const std::vector<PointerSample>& pointer_events() const { return pointer_events_; }

  bool touches_drive_pointer = true;

  void before_update() override;

 private:
  static constexpr uint64_t kNever = UINT64_MAX;
  struct Switch {
    bool held = false;
    uint64_t down = kNever;  // frame of the last press
    uint64_t up = kNever;    // frame of the last release
  };
  enum class Kind {
    kKeyDown,
    kKeyUp,
    kKeyPress,
    kMouseDown,
    kMouseMove,
    kMouseUp,
    kTouchBegan,
    kTouchMoved,
    kTouchEnded,
    kTouchCanceled
  };
  struct Event {
    Kind kind;
    Key key = Key::kSpace;
    int finger = 0;
    Vec2 position{0, 0};
  };
  struct VirtualButton {
    int holders = 0;
    Switch state;
  };

  static size_t index(Key key) { return static_cast<size_t>(key); }
  uint64_t now() const;
  uint64_t frame_of_change() const;
  void press(Switch& s) const;
  void release(Switch& s) const;
  void retire_last_frame();
  // False when a touch event has to wait for the next frame.
  bool apply(const Event& event);
  bool apply_touch(const Event& event);
  Touch* touch_of(int finger);
  void pointer_follows_touch(const Touch& touch);
  bool axis_known(std::string_view name) const;

  Engine& engine_;
  std::vector<Event> queue_;
  std::array<Switch, kKeyCount> keys_{};
  std::vector<Key> one_frame_keys_;
  Switch pointer_;
  Vec2 pointer_position_{0, 0};
  std::optional<int> primary_finger_;
  std::vector<Touch> touches_;
  std::set<int> changed_fingers_;  // began or ended this frame
  std::vector<PointerSample> pointer_events_;
  std::map<std::string, float, std::less<>> virtual_axes_;
  std::map<std::string, VirtualButton, std::less<>> virtual_buttons_;
  mutable std::set<std::string, std::less<>> reported_axes_;
};

// The input of the current engine. Throws EngineError when the engine has none.
Input& input();
Input& input_of(Engine& engine);

}  // namespace gallows
