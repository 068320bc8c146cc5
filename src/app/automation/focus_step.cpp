// Scenario steps for a phone's interruptions, sent as the window would get them from SDL.
#include <SDL.h>

#include "app/automation/scenario_steps.h"
#include "app/front/window/phone_events.h"
#include "platform/data/json_text.h"

namespace gallows {
namespace {

// {"focus": false}: the window loses focus (the player took a call); {"focus": true}: it
// comes back. {"focus": "background"} and {"focus": "foreground"}: the app is sent to the
// background and brought back, as a phone does.
void focus_step(ScenarioContext&, const Value& step) {
  check_step_keys(step, {"focus"});
  const Value& focus = step["focus"];
  SDL_Event event{};
  if (focus.is_boolean()) {
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(focus.get<bool>() ? SDL_WINDOWEVENT_FOCUS_GAINED
                                                              : SDL_WINDOWEVENT_FOCUS_LOST);
  } else if (focus == "background") {
    event.type = SDL_APP_WILLENTERBACKGROUND;
  } else if (focus == "foreground") {
    event.type = SDL_APP_DIDENTERFOREGROUND;
  } else {
    throw ScenarioError("\"focus\" takes true, false, \"background\" or \"foreground\", got " +
                        json_excerpt(focus));
  }
  front::handle_phone_event(event);
}
GALLOWS_SCENARIO_STEP("focus", focus_step);

// {"back": "escape"} or {"back": "phone"}: one press of the back key, as Escape on a desk
// or the phone's own back button.
void back_step(ScenarioContext&, const Value& step) {
  check_step_keys(step, {"back"});
  const Value& key = step["back"];
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  if (key == "escape") {
    event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    event.key.keysym.sym = SDLK_ESCAPE;
  } else if (key == "phone") {
    event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    event.key.keysym.sym = SDLK_AC_BACK;
  } else {
    throw ScenarioError("\"back\" takes \"escape\" or \"phone\", got " + json_excerpt(key));
  }
  front::handle_phone_event(event);
}
GALLOWS_SCENARIO_STEP("back", back_step);

}  // namespace
}  // namespace gallows
