/*
 * Turns SDL focus, app-lifecycle and key events into calls on the game's interruptions, and tells
 * the caller whether the event was one of them. No state is kept here, so a focus loss followed by
 * a move to the background calls player_left twice.
 */
#include "app/front/window/phone_events.h"

#include "flow/interruptions.h"

namespace gallows::front {
namespace {

// Escape matches by its place on the keyboard, the back key by either its keysym or its scancode.
bool is_back_key(const SDL_KeyboardEvent& key) {
  return key.keysym.scancode == SDL_SCANCODE_ESCAPE || key.keysym.sym == SDLK_AC_BACK ||
         key.keysym.scancode == SDL_SCANCODE_AC_BACK;
}

}  // namespace

bool handle_phone_event(const SDL_Event& event) {
  namespace game_side = game::interruptions;
  switch (event.type) {
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        game_side::player_left();
        return true;
      }
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        game_side::player_returned();
        return true;
      }
      return false;
    case SDL_APP_WILLENTERBACKGROUND:
      game_side::player_left();
      return true;
    case SDL_APP_DIDENTERFOREGROUND:
      game_side::player_returned();
      return true;
    case SDL_KEYDOWN:
      // A held key repeats; one press is one step back.
      if (!is_back_key(event.key) || event.key.repeat != 0) return false;
      game_side::back_pressed();
      return true;
    default:
      return false;
  }
}

}  // namespace gallows::front
