/*
 * Puts a named action on a repeating timer and counts how often it has run. Starting, stopping,
 * the limit check and the pulsing query all refer to the schedule by the string "Pulse", so that
 * string has to stay the same in each of them. The count lives in a field that a restart leaves
 * alone.
 */
#include "app/demo/demo_beacon.h"

#include "app/demo/demo_stats.h"
#include "app/demo/narration.h"
#include "platform/core/engine.h"
#include "platform/data/type_builder.h"

namespace gallows {

GALLOWS_REGISTER(DemoBeacon) {
  type.field("firstDelay", &DemoBeacon::firstDelay)
      .field("period", &DemoBeacon::period)
      .field("maxPulses", &DemoBeacon::maxPulses)
      .field("pulseOnStart", &DemoBeacon::pulseOnStart)
      .field("pulses", &DemoBeacon::pulses)
      .read_only("pulsing", &DemoBeacon::pulsing)
      .action("Pulse", &DemoBeacon::Pulse)
      .action("StartPulsing", &DemoBeacon::StartPulsing)
      .action("StopPulsing", &DemoBeacon::StopPulsing)
      .action("SetPulsing", &DemoBeacon::SetPulsing);
}

void DemoBeacon::start() {
  if (pulseOnStart) StartPulsing();
}

void DemoBeacon::Pulse() {
  ++pulses;
  DemoStats::lastEvent = "pulse " + std::to_string(pulses);
  log::info("{} DemoBeacon on '{}' pulses ({})", demo_moment(), game_object().path(), pulses);
  // Since a restart keeps the count, a beacon with maxPulses 3 that is started again after its
  // third pulse pulses once more, to 4, and cancels itself. Direct calls of the action count too.
  if (maxPulses > 0 && pulses >= maxPulses) {
    cancel_invoke("Pulse");
    log::info("{} DemoBeacon on '{}' stops after {} pulses", demo_moment(), game_object().path(),
              pulses);
  }
}

void DemoBeacon::StartPulsing() {
  // A second start would add a second schedule; one beacon pulses once per period.
  cancel_invoke("Pulse");
  // With the defaults, pulses fall due 0.25, 0.75 and 1.25 s after this call.
  invoke_repeating("Pulse", firstDelay, period);
  log::info("{} DemoBeacon on '{}' repeats Pulse every {:.2f} s after {:.2f} s", demo_moment(),
            game_object().path(), period, firstDelay);
}

void DemoBeacon::StopPulsing() {
  cancel_invoke("Pulse");
}

void DemoBeacon::SetPulsing(bool on) {
  if (on) {
    StartPulsing();
  } else {
    StopPulsing();
  }
}

}  // namespace gallows
