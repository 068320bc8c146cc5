// What the player costs a frame in day 1 while he walks: the controller's frame step (the
// capsule mover's sweep included), the third-person camera's late step (its sphere casts)
// and the occluder fade's ray, on the real scene, with the heap allocations they make
// (there should be none). The budget is 20 us a frame for the three. A second benchmark
// counts the allocations of whole steady frames while he walks (reported, not judged: the
// physics step's pair lists are rebuilt every step).
#include <benchmark/benchmark.h>

#include "counted_allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/packages/character/third_person_camera.h"
#include "platform/packages/character/third_person_controller.h"
#include "player/hide_objects.h"

namespace {

std::atomic<long>& g_allocations = gallows::bench::allocations;

using gallows::Engine;

bool open_day1(Engine& engine) {
  engine.prefs().set_int("CurrentLevel", 1);
  engine.prefs().set_int("CurrentSubLevel", 1);
  if (!engine.scenes().load("GamePlay1")) return false;
  for (int i = 0; i < 30; ++i) engine.frame(1.0f / 60.0f);
  return true;
}

// Up and down the first 20 m of mission 1's corridor.
gallows::Vec2 stick_for(long frame) {
  return (frame / 400) % 2 == 0 ? gallows::Vec2(0, 1) : gallows::Vec2(0, -1);
}

void BM_PlayerControllerCameraOccluder(benchmark::State& state) {
  gallows::log::set_console(false);
  Engine engine{gallows::EngineOptions{GALLOWS_SOURCE_DIR "/assets", ""}};
  if (!open_day1(engine)) {
    state.SkipWithError("no GamePlay1");
    return;
  }
  auto* player = gallows::ThirdPersonController::instance.get();
  auto* camera = gallows::ThirdPersonCamera::instance.get();
  auto* hider = camera ? camera->get_component<HideObjects1>() : nullptr;
  if (!player || !camera || !hider) {
    state.SkipWithError("day 1 has no player rig");
    return;
  }
  camera->yaw = 0;  // mission 1 starts the camera turned round; walk up the corridor
  // The first steps show the sprint button and fill the buffers; then it is steady.
  for (int i = 0; i < 20; ++i) {
    player->input = stick_for(0);
    player->update();
    camera->late_update();
    hider->update();
  }
  long frame = 0, allocations = 0;
  long by_system[3] = {0, 0, 0};
  for (auto _ : state) {
    player->input = stick_for(frame++);
    long before = g_allocations.load(std::memory_order_relaxed);
    player->update();
    by_system[0] += g_allocations.load(std::memory_order_relaxed) - before;
    before = g_allocations.load(std::memory_order_relaxed);
    camera->late_update();
    by_system[1] += g_allocations.load(std::memory_order_relaxed) - before;
    before = g_allocations.load(std::memory_order_relaxed);
    hider->update();
    by_system[2] += g_allocations.load(std::memory_order_relaxed) - before;
  }
  allocations = by_system[0] + by_system[1] + by_system[2];
  const double frames = static_cast<double>(frame ? frame : 1);
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
  state.counters["controller_allocations"] = static_cast<double>(by_system[0]) / frames;
  state.counters["camera_allocations"] = static_cast<double>(by_system[1]) / frames;
  state.counters["occluder_allocations"] = static_cast<double>(by_system[2]) / frames;
  if (allocations != 0) state.SkipWithError("the player's steady frame allocated on the heap");
  state.counters["z"] = player->transform().position().z;
}

void BM_WalkingFrameAllocations(benchmark::State& state) {
  gallows::log::set_console(false);
  Engine engine{gallows::EngineOptions{GALLOWS_SOURCE_DIR "/assets", ""}};
  if (!open_day1(engine)) {
    state.SkipWithError("no GamePlay1");
    return;
  }
  if (auto* camera = gallows::ThirdPersonCamera::instance.get()) camera->yaw = 0;
  gallows::Input& input = gallows::input_of(engine);
  for (int i = 0; i < 20; ++i) {
    input.set_virtual_axis("Vertical", 1);
    engine.frame(1.0f / 60.0f);
  }
  long frame = 0, allocations = 0;
  for (auto _ : state) {
    input.set_virtual_axis("Vertical", stick_for(frame++).y);
    const long before = g_allocations.load(std::memory_order_relaxed);
    engine.frame(1.0f / 60.0f);
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
  }
  state.counters["allocations_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(frame ? frame : 1);
}

BENCHMARK(BM_PlayerControllerCameraOccluder)->Unit(benchmark::kMicrosecond)->Iterations(4000);
BENCHMARK(BM_WalkingFrameAllocations)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
