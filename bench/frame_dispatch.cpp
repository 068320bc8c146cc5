// Cost of one engine frame for many components whose frame step moves their object (the
// work a peer engine was measured on: objects that each move every frame), at 1,000,
// 10,000 and 100,000 components, on top of a real level: "GamePlay1" on day 1, whose UI,
// physics, animators and timelines run as in play. Reports ns per moving component (the
// whole frame divided by the movers) and, beside it, the level's frame alone (Arg 0), plus
// the heap allocations a steady frame makes (there should be none).
#include <benchmark/benchmark.h>

#include "counted_allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/core/engine.h"

namespace {

std::atomic<long>& g_allocations = gallows::bench::allocations;

// Moves its object a little along a circle of headings every frame.
class Mover : public gallows::Component {
 public:
  float phase = 0;
  void update() override {
    phase += 0.01f;
    gallows::Transform& t = transform();
    const gallows::Vec3& p = t.local_position();
    t.set_local_position({p.x + 0.001f * phase, p.y, p.z - 0.001f});
  }
};

void BM_MovingComponents(benchmark::State& state) {
  gallows::log::set_console(false);
  gallows::Engine engine{gallows::EngineOptions{GALLOWS_SOURCE_DIR "/assets", ""}};
  engine.prefs().set_int("TutorialDone", 1);
  engine.prefs().set_int("CurrentLevel", 1);
  engine.prefs().set_int("CurrentSubLevel", 1);
  if (!engine.scenes().load("GamePlay1")) {
    state.SkipWithError("the level did not load");
    return;
  }
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    gallows::GameObject* o = engine.create_object("Mover");
    o->transform().set_local_position({static_cast<float>(i % 100), 0, static_cast<float>(i)});
    o->add_component<Mover>();
  }
  for (int i = 0; i < 120; ++i) engine.frame(1.0f / 60.0f);  // starts, sorting, the level settles

  long allocations = 0;
  long frames = 0;
  for (auto _ : state) {
    const long before = g_allocations.load(std::memory_order_relaxed);
    engine.frame(1.0f / 60.0f);
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
    ++frames;
  }
  if (count > 0) {
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(frames),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  }
  state.counters["allocations_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1);
  if (allocations != 0) state.SkipWithError("a steady frame allocated on the heap");
}

// 600 frames: ten seconds of the level, so that it is still the same level being played.
BENCHMARK(BM_MovingComponents)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
