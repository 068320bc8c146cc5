#pragma once

#include <SDL.h>

namespace gallows::front {

// The device's vibration: the first haptic device SDL knows (a phone's vibrator, a game
// pad's rumble) that can rumble. Without one, rumble() says no and the game logs the
// vibration instead.
class Haptics {
 public:
  Haptics();
  ~Haptics();
  Haptics(const Haptics&) = delete;
  Haptics& operator=(const Haptics&) = delete;

  bool available() const { return device_ != nullptr; }
  // One short buzz; false when there is no device or it refused.
  bool rumble();

 private:
  SDL_Haptic* device_ = nullptr;
};

}  // namespace gallows::front
