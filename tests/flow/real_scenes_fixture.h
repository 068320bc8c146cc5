#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "flow/guimanager.h"
#include "platform/core/engine.h"

namespace gallows::testing {

// The game's own scenes from assets/, on an engine with a fresh data directory, played
// through real clicks on their buttons.
class RealScenesTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  RealScenesTest();
  ~RealScenesTest() override;

  // Starts the game as a launch does: a new engine on the data directory, scene 0 open
  // (or another scene of the build list, opened on its own).
  void launch(const std::string& first_scene = "MainMenu");
  // Clicks the centre of a UI object; fails the test when the click cannot reach it.
  void click(const std::string& path);
  void frames(int count);
  void run_seconds(double seconds);
  // Runs frames until the scene has changed to `name` (at most a few seconds).
  void wait_for_scene(const std::string& name);

  Guimanager& gui() const;
  std::vector<int> shown_panels() const;
  bool button_usable(const std::string& path) const;
  int pref(const std::string& key) const { return engine->prefs().get_int(key); }
  std::vector<std::string> analytics_names();

  std::filesystem::path data_dir;
  std::unique_ptr<Engine> engine;
};

}  // namespace gallows::testing
