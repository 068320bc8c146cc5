#pragma once

// `gallows bake-navigation`: loads every scene of the build list as the game opens it (the
// level scene once for the intro and once for each mission) and writes the navigation mesh
// of each into assets/navigation/ (see platform/packages/navigation/nav_bake.h), after
// removing the baked files there. A load then reads its mesh instead of building it. Run it
// again after a change to a place's walls or floors; a stale bake only costs load time.
#include <filesystem>
#include <iosfwd>
#include <vector>

namespace gallows {

class Engine;

// The prefs each load of the level scene is opened with: the day and the mission.
struct LevelLoad {
  int day, mission;
};

// Every way the level scene is opened: the intro, then each day's three missions.
std::vector<LevelLoad> level_loads();

// The prefs a scene is opened with, as the game has them: the tutorial done and, for the
// level scene, `level`'s day and mission (none: the scene's own defaults).
void set_load_prefs(Engine& engine, const LevelLoad* level);

// Returns 0 when every mesh was written, else 1.
int run_bake_navigation(const std::filesystem::path& assets_dir, std::ostream& out,
                        std::ostream& errors);

}  // namespace gallows
