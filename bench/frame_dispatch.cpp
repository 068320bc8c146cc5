// Cost of one engine frame for many components that each have a frame step, and the heap
// allocations a steady frame makes (there should be none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/core/engine.h"

namespace {

std::atomic<long> g_allocations{0};

class Spinner : public gallows::Component {
 public:
  float angle = 0;
  void update() override { angle += 1.0f; }
};

void BM_FrameDispatch(benchmark::State& state) {
  gallows::log::set_console(false);
  gallows::Engine engine{gallows::EngineOptions{}};
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) engine.create_object("Spinner")->add_component<Spinner>();
  for (int i = 0; i < 3; ++i) engine.frame(1.0f / 60.0f);  // starts, sorting, warm-up

  long allocations = 0;
  long frames = 0;
  for (auto _ : state) {
    const long before = g_allocations.load(std::memory_order_relaxed);
    engine.frame(1.0f / 60.0f);
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
    ++frames;
  }
  state.counters["ns_per_component"] =
      benchmark::Counter(static_cast<double>(count) * static_cast<double>(frames),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocations_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1);
  if (allocations != 0) state.SkipWithError("a steady frame allocated on the heap");
}

BENCHMARK(BM_FrameDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

// Every heap allocation of the program passes through here, so the benchmark can count them.
namespace {
void* counted_allocation(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace
void* operator new(std::size_t size) {
  return counted_allocation(size);
}
void* operator new[](std::size_t size) {
  return counted_allocation(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

BENCHMARK_MAIN();
