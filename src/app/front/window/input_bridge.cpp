/*
 * Turns SDL mouse, touch and key events into calls on the game's input, with positions in drawable
 * pixels measured from the bottom left. The bridge remembers which keys, fingers and mouse button
 * are down: handle() uses that to drop repeats and number the fingers, and release_all() uses it
 * to let go of everything still held.
 */
#include "app/front/window/input_bridge.h"

#include <algorithm>

#include "platform/input/input.h"

namespace gallows::front {
namespace {

constexpr const char* kFireButton = "Fire1";

}  // namespace

// Scancodes name a key's place on the keyboard, not the letter printed on it. Letters map by
// offset, so Key must list them in a row from kA: SDL_SCANCODE_C is 2 past A and gives kA + 2.
// Keys without a counterpart give nullopt.
std::optional<Key> key_for(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return static_cast<Key>(static_cast<int>(Key::kA) + (scancode - SDL_SCANCODE_A));
  // SDL numbers the digit row 1..9 then 0.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return digit_key(1 + (scancode - SDL_SCANCODE_1));
  switch (scancode) {
    case SDL_SCANCODE_0:
      return Key::k0;
    case SDL_SCANCODE_SPACE:
      return Key::kSpace;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::kReturn;
    case SDL_SCANCODE_ESCAPE:
      return Key::kEscape;
    case SDL_SCANCODE_TAB:
      return Key::kTab;
    case SDL_SCANCODE_BACKSPACE:
      return Key::kBackspace;
    case SDL_SCANCODE_LCTRL:
      return Key::kLeftCtrl;
    case SDL_SCANCODE_RCTRL:
      return Key::kRightCtrl;
    case SDL_SCANCODE_LSHIFT:
      return Key::kLeftShift;
    case SDL_SCANCODE_RSHIFT:
      return Key::kRightShift;
    case SDL_SCANCODE_LALT:
      return Key::kLeftAlt;
    case SDL_SCANCODE_RALT:
      return Key::kRightAlt;
    case SDL_SCANCODE_UP:
      return Key::kUpArrow;
    case SDL_SCANCODE_DOWN:
      return Key::kDownArrow;
    case SDL_SCANCODE_LEFT:
      return Key::kLeftArrow;
    case SDL_SCANCODE_RIGHT:
      return Key::kRightArrow;
    default:
      return std::nullopt;
  }
}

// SDL counts y downwards from the top, so y is flipped after scaling. With a window of 800x600 and
// a drawable of 1600x1200, the point (100, 50) becomes (200, 1100). The lower bound of 1 avoids a
// division by zero for a window of no size.
Vec2 WindowGeometry::from_window(int x, int y) const {
  const Vec2 scale = drawable / glm::max(window, Vec2(1));
  return {static_cast<float>(x) * scale.x, drawable.y - static_cast<float>(y) * scale.y};
}

// Touches arrive as fractions of the window: (0.25, 0.25) on a 1600x1200 drawable gives (400,
// 900).
Vec2 WindowGeometry::from_fraction(float x, float y) const {
  return {x * drawable.x, (1.0f - y) * drawable.y};
}

int InputBridge::finger_for(SDL_FingerID id, bool create) {
  if (auto found = fingers_.find(id); found != fingers_.end()) return found->second;
  if (!create) return -1;
  // The lowest finger number not on the screen, as phones number them.
  int number = 0;
  // Numbers are reused once free: with fingers 0 and 1 down, lifting 0 makes the next touch 0
  // again while the other stays 1.
  while (std::any_of(fingers_.begin(), fingers_.end(),
                     [&](const auto& entry) { return entry.second == number; }))
    ++number;
  fingers_[id] = number;
  return number;
}

// Returns true when the event was taken, even if it changed nothing, and false when it is left to
// the caller.
bool InputBridge::handle(const SDL_Event& event, const WindowGeometry& geometry) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL also reports touches as mouse clicks; the fingers already count.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
        return false;
      mouse_position_ = geometry.from_window(event.button.x, event.button.y);
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // A press while held, or a release while up, is taken but not passed on. This also swallows
      // the real release that follows release_all().
      if (down == mouse_held_) return true;
      mouse_held_ = down;
      if (down) {
        input_.mouse_down(mouse_position_);
        input_.press_virtual_button(kFireButton);
      } else {
        input_.mouse_up(mouse_position_);
        input_.release_virtual_button(kFireButton);
      }
      return true;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
      mouse_position_ = geometry.from_window(event.motion.x, event.motion.y);
      input_.mouse_move(mouse_position_);
      return true;
    case SDL_FINGERDOWN: {
      const int finger = finger_for(event.tfinger.fingerId, true);
      input_.touch_began(finger, geometry.from_fraction(event.tfinger.x, event.tfinger.y));
      return true;
    }
    case SDL_FINGERMOTION: {
      const int finger = finger_for(event.tfinger.fingerId, false);
      // A finger unknown here, such as one release_all() has already cancelled, is ignored until
      // it touches down again.
      if (finger < 0) return false;
      input_.touch_moved(finger, geometry.from_fraction(event.tfinger.x, event.tfinger.y));
      return true;
    }
    case SDL_FINGERUP: {
      const int finger = finger_for(event.tfinger.fingerId, false);
      if (finger < 0) return false;
      input_.touch_ended(finger, geometry.from_fraction(event.tfinger.x, event.tfinger.y));
      fingers_.erase(event.tfinger.fingerId);
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const auto key = key_for(event.key.keysym.scancode);
      if (!key) return false;
      if (event.type == SDL_KEYDOWN) {
        // Auto-repeat of a held key must not count as a new press.
        if (event.key.repeat) return true;
        keys_held_[event.key.keysym.scancode] = *key;
        input_.key_down(*key);
      } else {
        keys_held_.erase(event.key.keysym.scancode);
        input_.key_up(*key);
      }
      return true;
    }
    default:
      return false;
  }
}

// Touches are cancelled rather than ended, and the mouse is released at its last known position,
// as no event supplies one here.
void InputBridge::release_all(const WindowGeometry&) {
  for (const auto& [scancode, key] : keys_held_) input_.key_up(key);
  keys_held_.clear();
  if (mouse_held_) {
    input_.mouse_up(mouse_position_);
    input_.release_virtual_button(kFireButton);
    mouse_held_ = false;
  }
  for (const auto& [sdl_id, finger] : fingers_) input_.touch_canceled(finger);
  fingers_.clear();
}

}  // namespace gallows::front
