/*
 * Runs the scene validator over the menu, gameplay and tutorial scene files in the asset folder
 * and expects no problems.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/data/scene_loader.h"

namespace gallows::testing {
namespace {

// The GALLOWS_ASSETS environment variable takes precedence over the source tree's folder.
std::filesystem::path assets_dir() {
  const char* env = std::getenv("GALLOWS_ASSETS");
  return env ? std::filesystem::path(env) : std::filesystem::path(GALLOWS_SOURCE_DIR) / "assets";
}

TEST(GameScenes, EveryScreenFlowSceneLoadsWithoutAProblem) {
  for (const char* name : {"MainMenu", "GamePlay1", "Tutorial"}) {
    const auto file = assets_dir() / "scenes" / (std::string(name) + ".json");
    // Gathered into one string so that a failing scene prints all its problems together.
    std::string problems;
    for (const LoadProblem& p : validate_scene_file(file, assets_dir()))
      problems += p.describe() + "\n";
    EXPECT_EQ(problems, "") << name;
  }
}

}  // namespace
}  // namespace gallows::testing
