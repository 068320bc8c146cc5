/*
 * Prints an engine's advert state, frame index and pending-load flag around one 1/60-second frame;
 * it asserts nothing, so only a crash or an exception fails it.
 */
#include <gtest/gtest.h>
#include "platform/core/engine.h"
#include "platform/core/subsystem.h"
#include "platform/input/input.h"
#include "platform/packages/ads/ad_simulation.h"
#include <typeinfo>
namespace gallows {
TEST(ZZDebug, Frames) {
  Engine engine{EngineOptions{}};
  std::cout << "ad up " << ads::AdSimulation::of(engine).advert_showing() << std::endl;
  engine.frame(1.0f/60);
  std::cout << "frame " << engine.frame_index() << std::endl;
  std::cout << "load pending " << engine.scenes().load_pending() << std::endl;
}
}
