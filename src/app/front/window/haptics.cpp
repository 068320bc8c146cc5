/*
 * Finds one haptic device at start-up, holds it open for the object's lifetime and plays a fixed
 * buzz on it. A null device means there is nothing to play on, and rumble() then returns false.
 */
#include "app/front/window/haptics.h"

#include "platform/core/log.h"

namespace gallows::front {
namespace {

constexpr float kStrength = 0.75f;
constexpr Uint32 kBuzzMilliseconds = 400;  // about what a phone gives for one vibration

}  // namespace

Haptics::Haptics() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
    log::info("no haptic support ({}): vibrations are only logged", SDL_GetError());
    return;
  }
  for (int i = 0; i < SDL_NumHaptics() && !device_; ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    if (!haptic) continue;
    // SDL needs the rumble effect set up before it can be played; a device that fails either test
    // is closed and the search goes on.
    if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
      device_ = haptic;
      log::info("vibrations go to the haptic device '{}'",
                SDL_HapticName(i) ? SDL_HapticName(i) : "?");
    } else {
      SDL_HapticClose(haptic);
    }
  }
  if (!device_) log::info("no haptic device: vibrations are only logged");
}

Haptics::~Haptics() {
  if (device_) SDL_HapticClose(device_);
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

// A failed play keeps the device open, so the next call tries it again.
bool Haptics::rumble() {
  if (!device_) return false;
  if (SDL_HapticRumblePlay(device_, kStrength, kBuzzMilliseconds) == 0) return true;
  log::warn("the haptic device did not vibrate: {}", SDL_GetError());
  return false;
}

}  // namespace gallows::front
