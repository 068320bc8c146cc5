/*
 * Runs a countdown as a coroutine that is started and stopped under the name "CountDown". Begin
 * resets the fields and launches it, and the coroutine then lowers the counter once per interval.
 * Cancel stops it without touching the counter or the finished flag.
 */
#include "app/demo/demo_countdown.h"

#include "app/demo/demo_stats.h"
#include "app/demo/narration.h"
#include "platform/core/engine.h"
#include "platform/data/type_builder.h"

namespace gallows {

GALLOWS_REGISTER(DemoCountdown) {
  type.field("label", &DemoCountdown::label)
      .field("steps", &DemoCountdown::steps)
      .field("interval", &DemoCountdown::interval)
      .field("beginOnStart", &DemoCountdown::beginOnStart)
      .field("remaining", &DemoCountdown::remaining)
      .field("finished", &DemoCountdown::finished)
      .action("Begin", &DemoCountdown::Begin)
      .action("Cancel", &DemoCountdown::Cancel);
}

void DemoCountdown::start() {
  if (beginOnStart) Begin();
}

void DemoCountdown::Begin() {
  // The old sequence has to end before the reset, or two of them would lower the same counter.
  stop_sequence("CountDown");
  remaining = steps;
  finished = false;
  start_sequence(count_down(), "CountDown");
}

void DemoCountdown::Cancel() {
  stop_sequence("CountDown");
  log::info("{} {} cancelled at {}", demo_moment(), label, remaining);
}

Sequence DemoCountdown::count_down() {
  log::info("{} {} starts: {} steps of {:.2f} s", demo_moment(), label, remaining, interval);
  // With 3 steps of 0.5 s this logs 2, 1 and 0 at 0.5, 1.0 and 1.5 s, then finishes without a
  // further wait. Zero or negative steps finish at once.
  while (remaining > 0) {
    co_await seconds(interval);
    --remaining;
    log::info("{} {}: {}", demo_moment(), label, remaining);
  }
  finished = true;
  DemoStats::lastEvent = label + " finished";
  log::info("{} {} finished", demo_moment(), label);
}

}  // namespace gallows
