#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "flow/level_manger.h"
#include "flow/real_scenes_fixture.h"
#include "platform/core/log.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"

namespace gallows::testing {

// The game's own "GamePlay1" from assets/, opened on its own for a level and sub-level.
class GameplayContentTest : public RealScenesTest {
 protected:
  void open_gameplay(int level, int sub_level) {
    engine.reset();
    const char* env = std::getenv("GALLOWS_ASSETS");
    const std::filesystem::path assets =
        env ? std::filesystem::path(env) : std::filesystem::path(GALLOWS_SOURCE_DIR) / "assets";
    engine = std::make_unique<Engine>(EngineOptions{assets, data_dir});
    engine->prefs().set_int("CurrentLevel", level);
    engine->prefs().set_int("CurrentSubLevel", sub_level);
    ASSERT_TRUE(engine->scenes().load("GamePlay1"));
    frames(1);
  }
  GameObject& find(const std::string& path) {
    GameObject* found = engine->find_path(path);
    EXPECT_NE(found, nullptr) << path;
    if (!found) throw std::runtime_error("no object at " + path);
    return *found;
  }
  Level_Manger& level_manager() { return *Level_Manger::instance; }
  int coins() { return engine->prefs().get_int("TotalCoin"); }
  static int logged(const std::string& text) {
    int n = 0;
    for (const auto& e : log::capture())
      if (e.text == text) ++n;
    return n;
  }
  // Puts the player on the floor at `where` and lets the physics see it: the trigger
  // volumes he now stands in get their enter events.
  void stand_at(const Vec3& where, int steps = 2) {
    find("Player").transform().set_position(where);
    frames(steps);
  }
  void stand_in(const std::string& volume) {
    const Vec3 at = find(volume).transform().position();
    stand_at({at.x, 0, at.z});
  }
  static std::vector<BoxCollider*> trigger_volumes(GameObject& root) {
    std::vector<BoxCollider*> volumes;
    for (BoxCollider* box : root.get_components_in_children<BoxCollider>(true))
      if (box->is_trigger()) volumes.push_back(box);
    return volumes;
  }
};

}  // namespace gallows::testing
