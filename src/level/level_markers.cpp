/*
 * Picks the button of the newest open level and glides a marker towards it. start() chooses the
 * destination and starts the countdown, update() runs the countdown and ends the movement, and
 * fixed_update() moves the marker while IsMoving holds. Both markers share the countdown and the
 * glide and differ in how they find their button.
 */
#include "level/level_markers.h"

#include <algorithm>

#include "flow/guimanager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/data/type_builder.h"
#include "platform/ui/button.h"
#include "progress/keys.h"

GALLOWS_REGISTER(SetMover) {
  type.field("destination", &SetMover::destination)
      .field("IsMoving", &SetMover::IsMoving)
      .field("time", &SetMover::time)
      .field("currenttime", &SetMover::currenttime);
  type.action("MoveItBaiby", &SetMover::MoveItBaiby);
}

GALLOWS_REGISTER(sublevelMover) {
  type.field("destination", &sublevelMover::destination)
      .field("Allpoints", &sublevelMover::Allpoints)
      .field("IsMoving", &sublevelMover::IsMoving)
      .field("time", &sublevelMover::time)
      .field("currenttime", &sublevelMover::currenttime);
}

namespace {

// The marker closes this share of the gap per second of fixed steps.
constexpr float kGlidePerSecond = 2.5f;

// The countdown refills and runs on even while the marker rests. A move begun by MoveItBaiby
// therefore lasts for what is left of the current round, not for a full `time`.
void count_down(float& currenttime, float time, bool& moving) {
  if (currenttime > 0) {
    currenttime -= gallows::game_time().delta_time;
  } else {
    currenttime = time;
    moving = false;
  }
}

void glide(gallows::Transform& marker, const gallows::Transform& destination) {
  // With a fixed step of 0.02 seconds the share is 0.05, so a gap of 100 shrinks to 95, then
  // 90.25: fast at first, then ever slower.
  const float share = kGlidePerSecond * gallows::game_time().fixed_delta_time;
  const gallows::Vec3 from = marker.position();
  marker.set_position(from + (destination.position() - from) * share);
}

}  // namespace

void SetMover::start() {
  const gallows::List<gallows::Ref<gallows::Button>>& buttons = Guimanager::instance->levelButtons;
  // "unlockLevel" runs one past the last level once every day is open: the newest level a
  // player may play is then the last button.
  const int unlocked = gallows::prefs().get_int(game::keys::kUnlockLevel);
  const int last = buttons.size() - 1;
  // Must come before the clamp, whose upper bound may not lie below its lower one.
  if (last < 0) {
    gallows::log::warn("SetMover on '{}': the screen has no level buttons to go to",
                       game_object().path());
    return;
  }
  // With 10 buttons, a stored 10 is clamped to 9, the last button.
  destination = &buttons[std::clamp(unlocked, 0, last)]->transform();
  IsMoving = true;
  // Left at 0, the first update() would end the movement at once.
  currenttime = time;
}

void SetMover::update() {
  count_down(currenttime, time, IsMoving);
}

void SetMover::fixed_update() {
  if (IsMoving) glide(transform(), *destination);
}

void SetMover::MoveItBaiby(gallows::Ref<gallows::Transform> DestinationTransform) {
  destination = DestinationTransform;
  IsMoving = true;
}

void sublevelMover::start() {
  // Searching from the end finds the furthest open button: with the first three of five
  // interactable, it stops at index 2. Entries without a Button are passed over.
  for (int i = Allpoints.size() - 1; i >= 0; --i) {
    gallows::Button* button = Allpoints[i]->game_object().get_component<gallows::Button>();
    if (button && button->interactable) {
      destination = Allpoints[i];
      break;
    }
  }
  IsMoving = true;
  currenttime = time;
}

void sublevelMover::update() {
  count_down(currenttime, time, IsMoving);
}

void sublevelMover::fixed_update() {
  // With no sub-level open there is nowhere to go.
  if (IsMoving && destination) glide(transform(), *destination);
}
