#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/data/value.h"

namespace gallows {

// What one mission of a level scene lacks: its number (day 1's first mission is 1), the
// path of its slot and what is missing.
struct MissionGap {
  int mission = 0;
  std::string slot;
  std::string missing;
};

// Reads the missions of a level scene document: the days its `Level_Manger` switches on
// (day 0, the intro, has none), each day's `SubLevelMissionManager` slots, and in each
// slot a spawn point, a way to finish and a puzzle root for every door trigger. Prefab
// instances are looked into through `prefab_dir`.
std::vector<MissionGap> find_mission_gaps(const Value& scene,
                                          const std::filesystem::path& prefab_dir);

// `gallows validate --missions`: checks the missions of `files` (none: the level scene
// "GamePlay1" of the assets folder) and writes one line per gap. Returns 0 when every
// mission is complete, else 1.
int run_mission_check(const std::vector<std::filesystem::path>& files,
                      const std::filesystem::path& assets_dir, std::ostream& out,
                      std::ostream& summary);

}  // namespace gallows
