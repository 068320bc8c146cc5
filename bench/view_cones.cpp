// What cutting the view cones at the walls costs a drawn frame: every cone of a day of
// GamePlay1 (its guards' fans and its cameras' strips, as the day opens), laid out as the
// renderer lays them out once per camera that draws them. Measured:
//   BM_ConesCut/day    the cones as drawn, each edge's ray cast against the level
//   BM_ConesWhole/day  the same cones uncut, as they were drawn before they were cut
// Counters: cones, rays cast per frame, heap allocations per frame (a steady frame has none).
#include <benchmark/benchmark.h>

#include "counted_allocations.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "app/front/render/view_cone_pass.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/physics_world.h"
#include "platform/render/view_cone.h"

namespace {

std::atomic<long>& g_allocations = gallows::bench::allocations;
constexpr float kFrame = 1.0f / 60.0f;

struct Day {
  gallows::Engine engine{gallows::EngineOptions{GALLOWS_SOURCE_DIR "/assets", ""}};
  bool loaded = false;

  explicit Day(int day) {
    gallows::log::set_console(false);
    engine.prefs().set_int("CurrentLevel", day);
    engine.prefs().set_int("CurrentSubLevel", 3 * day - 2);
    loaded = engine.scenes().load("GamePlay1");
    for (int i = 0; i < 10 && loaded; ++i) engine.frame(kFrame);
  }
};

int rays_of(const gallows::ViewCone& cone) {
  if (cone.sightBlockers == 0) return 0;
  return std::clamp(cone.segments, 1, 64) + 1;
}

void run(benchmark::State& state, bool cut) {
  Day day(static_cast<int>(state.range(0)));
  if (!day.loaded) {
    state.SkipWithError("no scene GamePlay1");
    return;
  }
  gallows::PhysicsWorld* world = gallows::PhysicsWorld::of(day.engine);
  gallows::front::ViewConeClipper clipper;
  std::vector<gallows::Vec3> points;
  int rays = 0;
  for (const gallows::ViewCone* cone : gallows::ViewCone::all()) rays += rays_of(*cone);
  // A first frame gives the buffers their capacity.
  for (const gallows::ViewCone* cone : gallows::ViewCone::all()) clipper.clip(*cone, world, points);
  long allocations = 0, frames = 0;
  for (auto _ : state) {
    const long before = g_allocations.load(std::memory_order_relaxed);
    for (const gallows::ViewCone* cone : gallows::ViewCone::all()) {
      if (cut)
        clipper.clip(*cone, world, points);
      else
        cone->outline(points);
      benchmark::DoNotOptimize(points.data());
    }
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
    ++frames;
  }
  state.counters["cones"] = static_cast<double>(gallows::ViewCone::all().size());
  state.counters["rays"] = cut ? rays : 0;
  state.counters["allocations_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1);
}

void BM_ConesCut(benchmark::State& state) {
  run(state, true);
}
void BM_ConesWhole(benchmark::State& state) {
  run(state, false);
}

// Day 3 is the densest place; days 2 and 6 have the most watchers by walls.
BENCHMARK(BM_ConesCut)->ArgName("day")->Arg(2)->Arg(3)->Arg(6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConesWhole)->ArgName("day")->Arg(2)->Arg(3)->Arg(6)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
