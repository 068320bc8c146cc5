#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>

#include "platform/core/math.h"
#include "platform/input/key.h"

namespace gallows {
class Input;
}

namespace gallows::front {

// The game key an SDL key stands for, by its place on the keyboard (so WASD stays WASD
// on any layout); nullopt for keys the game does not use.
std::optional<Key> key_for(SDL_Scancode scancode);

// Window geometry for turning SDL positions into the engine's screen points: pixels of
// the drawable (high-DPI aware), origin at the bottom-left corner, y up.
struct WindowGeometry {
  Vec2 window{1, 1};    // the window's size in SDL's points
  Vec2 drawable{1, 1};  // its size in pixels
  Vec2 from_window(int x, int y) const;
  // Touch positions come as fractions of the window.
  Vec2 from_fraction(float x, float y) const;
};

// Feeds an engine's input from SDL events: the mouse as the pointer (left button, also
// "Fire1"), fingers as touches, keys as keys (the keyboard axes follow from them).
class InputBridge {
 public:
  explicit InputBridge(Input& input) : input_(input) {}

  // Returns whether the event was input the game takes.
  bool handle(const SDL_Event& event, const WindowGeometry& geometry);
  // Lets go of everything held, e.g. when the window loses focus, so no key sticks.
  void release_all(const WindowGeometry& geometry);

  bool mouse_held() const { return mouse_held_; }

 private:
  int finger_for(SDL_FingerID id, bool create);

  Input& input_;
  bool mouse_held_ = false;
  Vec2 mouse_position_{0, 0};
  std::map<SDL_FingerID, int> fingers_;
  std::map<SDL_Scancode, Key> keys_held_;
};

}  // namespace gallows::front
