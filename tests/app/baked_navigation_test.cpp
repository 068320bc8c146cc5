// Every way the game opens a scene finds its navigation mesh baked into the assets, so a
// load reads it instead of running Recast. A change to a place's walls or floors needs
// `gallows bake-navigation` run again; this test says so when it was not.
#include <gtest/gtest.h>

#include <string>

#include "app/bake_navigation.h"
#include "flow/scene_names.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/packages/navigation/navigation.h"

namespace gallows {
namespace {

const char* const kAssets = GALLOWS_SOURCE_DIR "/assets";

bool reads_a_baked_mesh(const std::string& scene, const LevelLoad* level) {
  Engine engine(EngineOptions{kAssets, ""});
  set_load_prefs(engine, level);
  EXPECT_TRUE(engine.scenes().load(scene)) << scene;
  return nav::Navigation::of(engine)->last_build_baked();
}

TEST(BakedNavigation, EveryMissionAndTheTutorialReadTheirMeshFromTheAssets) {
  log::set_console(false);
  for (const LevelLoad& load : level_loads()) {
    EXPECT_TRUE(reads_a_baked_mesh(game::scenes::kGamePlay, &load))
        << "day " << load.day << " mission " << load.mission
        << " builds its navigation mesh: run `gallows bake-navigation` after changing a place";
  }
  EXPECT_TRUE(reads_a_baked_mesh(game::scenes::kTutorial, nullptr))
      << "the tutorial builds its navigation mesh: run `gallows bake-navigation`";
}

}  // namespace
}  // namespace gallows
