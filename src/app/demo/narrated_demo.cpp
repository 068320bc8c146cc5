/*
 * Builds an engine, opens the demo scene from its file and steps it through a fixed number of
 * frames, then logs a summary. The session is measured in frames of constant length and not by a
 * clock. What happens in between is told by the components in the scene, through the same log.
 */
#include "app/demo/narrated_demo.h"

#include "app/demo/demo_stats.h"
#include "app/demo/narration.h"
#include "platform/core/engine.h"

namespace gallows {
namespace {

// Not in the build list, which is the game's own: the demo opens its file.
constexpr const char* kDemoScene = "Demo";
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr double kSessionSeconds = 2.5;

}  // namespace

int run_narrated_demo(const DemoOptions& options) {
  log::info(
      "Gallows is running headless: there is no window front end yet, so this is a "
      "narrated demo session on the '{}' scene, at a fixed {:.4f} s per frame.",
      kDemoScene, kFrameTime);
  EngineOptions engine_options{options.assets_dir, options.data_dir, kFrameTime};
  // Without a seed in the options, the engine options keep their own default; the log line below
  // shows the one in use.
  if (options.seed) engine_options.seed = *options.seed;
  Engine engine(std::move(engine_options));
  log::info("Random seed {}; settings in {}", engine.options().seed,
            engine.prefs().database_path().empty() ? std::string("memory only")
                                                   : engine.prefs().database_path().string());

  // The counters are static and may already hold the results of an earlier session in this
  // process, so the summary reports differences. They are read before the scene loads, so that
  // whatever it creates is included.
  const int created_before = DemoStats::created;
  const int destroyed_before = DemoStats::destroyed;
  const auto scene_file = options.assets_dir / "scenes" / (std::string(kDemoScene) + ".json");
  log::info("Opening the scene {}", scene_file.string());
  // Whether the load worked is judged by the active scene: if it is still the same object
  // afterwards, the file was not opened.
  const Scene* before = &engine.active_scene();
  engine.scenes().load(scene_file.string());
  if (&engine.active_scene() == before) {
    log::error("the demo scene {} could not be opened; the demo cannot run", scene_file.string());
    return 1;
  }
  log::info("{} scene '{}' is open: {} objects", demo_moment(), engine.scenes().active_scene_name(),
            engine.object_count());

  // The cast truncates, so 0.5 is added to round. As a float, 1/60 is slightly too large, which
  // puts 2.5 s at just under 150 frames; without the rounding the session would run 149.
  const auto frames = static_cast<int>(kSessionSeconds / kFrameTime + 0.5);
  for (int i = 0; i < frames; ++i) engine.frame(kFrameTime);

  log::info(
      "{} the session ends after {} frames: {} objects created, {} destroyed, {} alive; "
      "the settings store holds {} key(s)",
      demo_moment(), engine.time().frame_count, DemoStats::created - created_before,
      DemoStats::destroyed - destroyed_before, engine.object_count(), engine.prefs().all().size());
  return 0;
}

}  // namespace gallows
