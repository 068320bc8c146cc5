/*
 * Bakes navigation meshes by loading each scene of the build list in a new engine. Old .nav files
 * are removed first, then a short-lived engine reads the scene names, then bake_one runs once per
 * scene, or once per entry of level_loads for the gameplay scene. A failed load is reported and
 * counted while the remaining ones still run, and it turns the exit status to 1.
 */
#include "app/bake_navigation.h"

#include <ostream>
#include <system_error>

#include "flow/scene_names.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/packages/navigation/navigation.h"
#include "progress/keys.h"

namespace gallows {
namespace {

// One load in an engine of its own; the meshes it built, written. False when it failed.
bool bake_one(const std::filesystem::path& assets_dir, const std::string& scene,
              const LevelLoad* level, size_t& written) {
  Engine engine(EngineOptions{assets_dir, ""});
  nav::Navigation* navigation = nav::Navigation::of(engine);
  if (!navigation) return false;
  // The bake folder and the prefs have to be set before the load that uses them.
  navigation->bake_into(assets_dir);
  set_load_prefs(engine, level);
  if (!engine.scenes().load(scene)) return false;
  engine.frame(1.0f / 60);
  written += navigation->baked_files().size();
  return true;
}

}  // namespace

std::vector<LevelLoad> level_loads() {
  using namespace game::levels;
  std::vector<LevelLoad> loads{{kIntroLevel, 0}};
  // Mission numbers run on across the days: with three a day, day 2 gives 3 * (2 - 1) + 1 + k, so
  // 4, 5 and 6.
  for (int day = kIntroLevel + 1; day <= kLastLevel; ++day)
    for (int k = 0; k < kSubLevelsPerLevel; ++k)
      loads.push_back({day, kSubLevelsPerLevel * (day - 1) + 1 + k});
  return loads;
}

void set_load_prefs(Engine& engine, const LevelLoad* level) {
  engine.prefs().set_int(game::keys::kTutorialDone, 1);
  if (!level) return;
  engine.prefs().set_int(game::keys::kCurrentLevel, level->day);
  engine.prefs().set_int(game::keys::kCurrentSubLevel, level->mission);
}

int run_bake_navigation(const std::filesystem::path& assets_dir, std::ostream& out,
                        std::ostream& errors) {
  log::set_console(false);
  // With an error code, a missing folder just skips the removal instead of throwing.
  std::error_code error;
  const std::filesystem::path folder = assets_dir / "navigation";
  if (std::filesystem::is_directory(folder, error))
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
      if (entry.path().extension() == ".nav") std::filesystem::remove(entry.path(), error);

  std::vector<std::string> scenes;
  {
    // The names are copied out, so they outlive this engine, which is gone before the first bake.
    Engine reader(EngineOptions{assets_dir, ""});
    for (const BuildEntry& entry : reader.scenes().build_list()) scenes.push_back(entry.name);
  }
  size_t written = 0;
  int failed = 0;
  for (const std::string& scene : scenes) {
    if (scene == game::scenes::kGamePlay) {
      for (const LevelLoad& load : level_loads()) {
        if (!bake_one(assets_dir, scene, &load, written)) {
          errors << "bake-navigation: " << scene << " day " << load.day << " mission "
                 << load.mission << " did not load\n";
          ++failed;
        }
      }
    } else if (!bake_one(assets_dir, scene, nullptr, written)) {
      errors << "bake-navigation: " << scene << " did not load\n";
      ++failed;
    }
  }
  out << "bake-navigation: " << written << " mesh(es) written to " << folder.string() << "\n";
  return failed == 0 ? 0 : 1;
}

}  // namespace gallows
