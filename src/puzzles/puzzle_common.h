#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

// What every puzzle of a locked door shares: reporting its outcome to the level manager,
// the countdown shown on screen, the shared counters and the match and miss buzzers.
namespace game::puzzles {

// The level manager's OnPuzzuleComplete / OnPuzzleFailed. A scene without a level manager
// has no puzzles: the call logs a warning and does nothing.
void report_complete();
void report_failed();

// The remaining time as the puzzles show it: one blank, then minutes and two-digit
// seconds, truncated toward zero (75.4 gives " 1:15", 0.5 gives " 0:00").
std::string countdown_text(double seconds);

// Counts `left` down by this frame's game time and shows it, unless `paused`.
void run_countdown(float& left, bool paused, const gallows::Ref<gallows::Text>& display);

// The gameplay scene (build index 1) is the one whose hint overlays the frames hide.
bool in_gameplay_scene();

// Sets all four shared puzzle counters to 0.
void reset_shared_counters();

// A height as the sketch-it puzzle shows it: rounded to one decimal (halves to the even
// digit) and written in its shortest form: 2.34 gives "2.3", 2.0 gives "2".
std::string one_decimal(double value);

// The match and miss buzzers: silent while "SoundOff" is 1, and not restarted while that
// source is already playing.
void buzz_correct();
void buzz_wrong();

// Enables or disables the first component of type C on an object, if it has one.
template <class C>
bool set_enabled_on(gallows::GameObject* object, bool enabled);

}  // namespace game::puzzles

#include "platform/core/game_object.h"

template <class C>
bool game::puzzles::set_enabled_on(gallows::GameObject* object, bool enabled) {
  if (!object) return false;
  C* component = object->get_component<C>();
  if (!component) return false;
  component->set_enabled(enabled);
  return true;
}
