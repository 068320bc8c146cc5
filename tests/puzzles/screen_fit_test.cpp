// A door puzzle's camera and canvas at every phone shape: the whole 1920 x 1080 play area
// stays on screen, and one world unit stays a hundred canvas units, so the labels over the
// pieces stay over them.
#include <gtest/gtest.h>

#include "core/engine_fixture.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"
#include "puzzles/screen_fit.h"

namespace gallows::testing {
namespace {

using PuzzleScreenFitTest = EngineTest;

TEST_F(PuzzleScreenFitTest, KeepsTheWholePlayAreaOnEveryScreenShape) {
  GameObject* holder = engine.create_object("PuzzleCamera");
  Camera* camera = holder->add_component<Camera>();
  camera->orthographic = true;
  camera->orthographic_size = 5.4f;
  GameObject* root = engine.create_object("PuzzleCanvas");
  Canvas* canvas = root->add_component<Canvas>();
  canvas->reference_resolution = {1920, 1080};
  canvas->match_width_or_height = 1;
  auto* fit = root->add_component<PuzzleScreenFit>();
  fit->puzzleCamera = holder;
  fit->halfHeight = 5.4f;
  struct Case {
    const char* shape;
    Vec2 screen;
    float half_height;  // world units the camera shows above the centre
  } cases[] = {
      {"16:9", {1920, 1080}, 5.4f},
      {"19.5:9", {2340, 1080}, 5.4f},
      {"4:3", {1440, 1080}, 7.2f},
      {"16:9 again, after the turn to 4:3", {1920, 1080}, 5.4f},
  };
  for (const Case& c : cases) {
    ui_of(engine).set_screen_size(c.screen);
    frames(1);
    EXPECT_NEAR(camera->orthographic_size, c.half_height, 1e-4f) << c.shape;
    const float pixels_per_unit = canvas->scale_for(c.screen);
    EXPECT_NEAR(c.screen.y / (2 * camera->orthographic_size), 100 * pixels_per_unit, 1e-2f)
        << c.shape << ": a world unit is no longer a hundred canvas units";
    EXPECT_LE(1920 * pixels_per_unit, c.screen.x + 0.5f) << c.shape;
    EXPECT_LE(1080 * pixels_per_unit, c.screen.y + 0.5f) << c.shape;
  }
}

}  // namespace
}  // namespace gallows::testing
