// What the guards cost: 40 patrolling guards (the Guard prefab) looking for a player every
// physics step, and 10 security cameras (the SecurityCamera prefab), on a floor with the
// player shut in a walled room inside their cones, so every look that reaches the cone
// also casts its ray and finds the wall. Measured:
//   BM_GuardsThink/N   one physics step of N guards' AI and sight (their fixed steps alone,
//                      between whole frames that run untimed)
//   BM_GuardsFrame/N   a whole engine frame of the scene, with its heap allocations
//   BM_EmptyFrame      the same frame without guards or cameras, for the difference
#include <benchmark/benchmark.h>

#include "counted_allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/core/engine.h"
#include "platform/data/scene_loader.h"
#include "platform/packages/character/guard_ai.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/primitive_colliders.h"

namespace {

std::atomic<long>& g_allocations = gallows::bench::allocations;
constexpr float kFrame = 1.0f / 60.0f;

using gallows::Vec3;

struct Yard {
  gallows::Engine engine{gallows::EngineOptions{GALLOWS_SOURCE_DIR "/assets", ""}};
  std::vector<gallows::GuardAI*> guards;

  gallows::GameObject* box(const char* name, const Vec3& position, const Vec3& size) {
    gallows::GameObject* o = engine.create_object(name);
    o->transform().set_position(position);
    o->add_component<gallows::BoxCollider>()->set_size(size);
    return o;
  }

  Yard(int guard_count, int camera_count) {
    gallows::log::set_console(false);
    box("Floor", {0, -0.5f, 0}, {400, 1, 400});
    // The player's room: 4 x 4 m, walls 3 m high.
    box("WallN", {0, 1.5f, 2}, {4.4f, 3, 0.2f});
    box("WallS", {0, 1.5f, -2}, {4.4f, 3, 0.2f});
    box("WallE", {2, 1.5f, 0}, {0.2f, 3, 4.4f});
    box("WallW", {-2, 1.5f, 0}, {0.2f, 3, 4.4f});
    gallows::GameObject* player = engine.create_object("Player");
    player->set_tag("Player");
    player->add_component<gallows::CharacterController>();
    std::vector<gallows::LoadProblem> problems;
    const int columns = 10;
    for (int i = 0; i < guard_count; ++i) {
      // Rings of guards round the room, each walking towards it and back.
      const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(columns);
      const float radius = 6.0f + 2.0f * static_cast<float>(i / columns);
      const Vec3 out{radius * std::sin(angle), 0, radius * std::cos(angle)};
      gallows::GameObject* g = gallows::instantiate_prefab(engine, "Guard", nullptr, problems);
      g->transform().set_position(out);
      auto* ai = g->transform().child(0).game_object().get_component<gallows::GuardAI>();
      gallows::GameObject* a = engine.create_object("WaypointOut");
      a->transform().set_position(out * 1.4f);
      gallows::GameObject* b = engine.create_object("WaypointIn");
      b->transform().set_position(out * 0.6f);
      ai->waypoints = {b, a};
      ai->waypointPause = 0.5f;
      guards.push_back(ai);
    }
    for (int i = 0; i < camera_count; ++i) {
      gallows::GameObject* c =
          gallows::instantiate_prefab(engine, "SecurityCamera", nullptr, problems);
      c->transform().set_position({-60.0f + 12.0f * static_cast<float>(i), 0, 40});
    }
    if (!problems.empty()) std::abort();
    // Starts, first paths, and every guard through a few turns at its waypoints, so that
    // the buffers its animator and routes refill have grown to what they need.
    for (int i = 0; i < 1800; ++i) engine.frame(kFrame);
  }
};

void report_allocations(benchmark::State& state, long allocations, long frames) {
  state.counters["allocations_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1);
}

void BM_GuardsThink(benchmark::State& state) {
  Yard yard(static_cast<int>(state.range(0)), 10);
  gallows::Time& time = yard.engine.time();
  long allocations = 0, steps = 0;
  for (auto _ : state) {
    // The rest of the frame (animators, physics, the cameras) runs untimed in between, as
    // it does in the game.
    state.PauseTiming();
    yard.engine.frame(kFrame);
    state.ResumeTiming();
    time.delta_time = time.fixed_delta_time;
    time.in_fixed_step = true;
    const long before = g_allocations.load(std::memory_order_relaxed);
    for (gallows::GuardAI* ai : yard.guards) ai->fixed_update();
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
    ++steps;
  }
  time.in_fixed_step = false;
  long spotted = 0;
  for (const gallows::GuardAI* ai : yard.guards) spotted += ai->spotted() ? 1 : 0;
  state.counters["spotted"] = static_cast<double>(spotted);
  report_allocations(state, allocations, steps);
  if (allocations != 0) state.SkipWithError("the guards' step allocated on the heap");
}

void BM_GuardsFrame(benchmark::State& state) {
  Yard yard(static_cast<int>(state.range(0)), 10);
  long allocations = 0, frames = 0;
  for (auto _ : state) {
    const long before = g_allocations.load(std::memory_order_relaxed);
    yard.engine.frame(kFrame);
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
    ++frames;
  }
  report_allocations(state, allocations, frames);
}

void BM_EmptyFrame(benchmark::State& state) {
  Yard yard(0, 0);
  for (auto _ : state) yard.engine.frame(kFrame);
}

BENCHMARK(BM_GuardsThink)->Arg(40)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GuardsFrame)->Arg(40)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
