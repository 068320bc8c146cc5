// Cost of one engine frame for many components whose frame step moves their object (the
// work a peer engine was measured on: objects that each move every frame), at 1,000,
// 10,000 and 100,000 components, with the engine's real systems running. Two stages:
//
// - BM_MovingComponents: on top of a real level, "GamePlay1" on day 1 (about 4,800
//   objects), whose UI, physics, animators and timelines run as in play. Arg 0 is the level
//   alone.
// - BM_MovingComponentsOwnScene: a scene of their own, where the engine's systems run but
//   no level does: a canvas with a few images (UI layout and events), a body falling onto
//   a floor (physics), a figure with an animator. This is what the peer measured.
//
// Counters (each is per steady frame, after the stage has settled):
// - ns_per_component: the whole frame divided by the movers (for the own scene, the
//   figure to hold beside the peer's 255-346 ns).
// - marginal_ns_per_component: what the movers add, (frame with the movers - frame of the
//   same stage without them) / movers; both frames are measured in the same run, the
//   stage alone just before the movers are made.
// - frame_without_movers_us: that frame of the stage alone.
// - allocations_per_frame: heap allocations a steady frame makes (there should be none;
//   the run fails otherwise).
#include <benchmark/benchmark.h>

#include "counted_allocations.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

std::atomic<long>& g_allocations = gallows::bench::allocations;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSettleFrames = 120;  // starts, sorting, the stage settles
// 600 frames: ten seconds of the level, so that it is still the same level being played.
constexpr int kMeasuredFrames = 600;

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

bool load_level(gallows::Engine& engine) {
  engine.prefs().set_int("TutorialDone", 1);
  engine.prefs().set_int("CurrentLevel", 1);
  engine.prefs().set_int("CurrentSubLevel", 1);
  return engine.scenes().load("GamePlay1");
}

// The engine's systems with a little to do each: UI, physics, animation.
bool build_own_scene(gallows::Engine& engine) {
  gallows::GameObject* canvas_object = engine.create_object("Canvas");
  auto* canvas = canvas_object->add_component<gallows::Canvas>();
  canvas->reference_resolution = {1920, 1080};
  for (int i = 0; i < 8; ++i) {
    gallows::GameObject* element = engine.create_object("Image", &canvas_object->transform());
    auto* rect = element->add_component<gallows::RectTransform>();
    rect->set_anchor_min({0, 0});
    rect->set_anchor_max({0, 0});
    rect->set_size_delta({100, 100});
    rect->set_anchored_position({120.0f * static_cast<float>(i) + 60, 60});
    element->add_component<gallows::Image>();
  }

  gallows::GameObject* floor = engine.create_object("Floor");
  floor->add_component<gallows::BoxCollider>()->set_size({40, 1, 40});
  for (int i = 0; i < 2; ++i) {
    gallows::GameObject* crate = engine.create_object("Crate");
    crate->transform().set_local_position({2.0f * static_cast<float>(i), 3, 0});
    crate->add_component<gallows::BoxCollider>();
    crate->add_component<gallows::Rigidbody>();
  }

  gallows::GameObject* figure = engine.create_object("Figure");
  gallows::GameObject* hips = engine.create_object("Hips", &figure->transform());
  engine.create_object("Spine", &hips->transform());
  figure->add_component<gallows::Animator>()->controller =
      gallows::AssetRef<gallows::AnimatorController>("Figure");
  return true;
}

void add_movers(gallows::Engine& engine, int count) {
  for (int i = 0; i < count; ++i) {
    gallows::GameObject* o = engine.create_object("Mover");
    o->transform().set_local_position({static_cast<float>(i % 100), 0, static_cast<float>(i)});
    o->add_component<Mover>();
  }
}

double mean_frame_ns(gallows::Engine& engine, int frames) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) engine.frame(kFrame);
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / frames;
}

void run_movers(benchmark::State& state, bool (*build_stage)(gallows::Engine&)) {
  gallows::log::set_console(false);
  gallows::Engine engine{gallows::EngineOptions{GALLOWS_SOURCE_DIR "/assets", ""}};
  if (!build_stage(engine)) {
    state.SkipWithError("the stage could not be built (the level did not load)");
    return;
  }
  for (int i = 0; i < kSettleFrames; ++i) engine.frame(kFrame);
  const int count = static_cast<int>(state.range(0));
  const double alone_ns = count > 0 ? mean_frame_ns(engine, kMeasuredFrames) : 0;
  add_movers(engine, count);
  for (int i = 0; i < kSettleFrames; ++i) engine.frame(kFrame);

  long allocations = 0;
  long frames = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const long before = g_allocations.load(std::memory_order_relaxed);
    engine.frame(kFrame);
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
    ++frames;
  }
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  const double frame_ns = spent.count() / static_cast<double>(frames ? frames : 1);
  if (count > 0) {
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(frames),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["marginal_ns_per_component"] = (frame_ns - alone_ns) / count;
    state.counters["frame_without_movers_us"] = alone_ns / 1000.0;
  }
  state.counters["allocations_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1);
  if (allocations != 0) state.SkipWithError("a steady frame allocated on the heap");
}

void BM_MovingComponents(benchmark::State& state) {
  run_movers(state, load_level);
}

void BM_MovingComponentsOwnScene(benchmark::State& state) {
  run_movers(state, build_own_scene);
}

BENCHMARK(BM_MovingComponents)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_MovingComponentsOwnScene)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
