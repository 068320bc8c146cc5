#include "app/bake_navigation.h"

#include <ostream>
#include <system_error>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/packages/navigation/navigation.h"

namespace gallows {
namespace {

constexpr const char* kLevelScene = "GamePlay1";
constexpr int kDays = 10;
constexpr int kMissionsPerDay = 3;

// One load in an engine of its own; the meshes it built, written. False when it failed.
bool bake_one(const std::filesystem::path& assets_dir, const std::string& scene,
              const LevelLoad* level, size_t& written) {
  Engine engine(EngineOptions{assets_dir, ""});
  nav::Navigation* navigation = nav::Navigation::of(engine);
  if (!navigation) return false;
  navigation->bake_into(assets_dir);
  engine.prefs().set_int("TutorialDone", 1);
  if (level) {
    engine.prefs().set_int("CurrentLevel", level->day);
    engine.prefs().set_int("CurrentSubLevel", level->mission);
  }
  if (!engine.scenes().load(scene)) return false;
  engine.frame(1.0f / 60);
  written += navigation->baked_files().size();
  return true;
}

}  // namespace

std::vector<LevelLoad> level_loads() {
  std::vector<LevelLoad> loads{{0, 0}};
  for (int day = 1; day <= kDays; ++day)
    for (int k = 0; k < kMissionsPerDay; ++k)
      loads.push_back({day, kMissionsPerDay * (day - 1) + 1 + k});
  return loads;
}

int run_bake_navigation(const std::filesystem::path& assets_dir, std::ostream& out,
                        std::ostream& errors) {
  log::set_console(false);
  std::error_code error;
  const std::filesystem::path folder = assets_dir / "navigation";
  if (std::filesystem::is_directory(folder, error))
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
      if (entry.path().extension() == ".nav") std::filesystem::remove(entry.path(), error);

  std::vector<std::string> scenes;
  {
    Engine reader(EngineOptions{assets_dir, ""});
    for (const BuildEntry& entry : reader.scenes().build_list()) scenes.push_back(entry.name);
  }
  size_t written = 0;
  int failed = 0;
  for (const std::string& scene : scenes) {
    if (scene == kLevelScene) {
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
