/*
 * Defines the process-wide counters that the demo components update, and registers them so that
 * they can be read by name.
 */
#include "app/demo/demo_stats.h"

#include "platform/data/type_builder.h"

namespace gallows {

int DemoStats::created = 0;
int DemoStats::destroyed = 0;
std::string DemoStats::lastEvent;

GALLOWS_REGISTER_HOLDER(DemoStats) {
  type.field("created", &DemoStats::created)
      .field("destroyed", &DemoStats::destroyed)
      .field("lastEvent", &DemoStats::lastEvent);
}

}  // namespace gallows
