/*
 * Compares the screen's aspect with 16:9 on enabling and at every late update, and sets both the
 * canvas's match side and the camera's half height from that one result, so the two switch
 * together.
 */
#include "puzzles/screen_fit.h"

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_layout.h"

namespace {

constexpr float kWideAspect = 16.0f / 9.0f;
constexpr float kMatchWidth = 0;
constexpr float kMatchHeight = 1;

}  // namespace

void PuzzleScreenFit::fit() {
  const gallows::Vec2 screen = gallows::screen_size_of(gallows::engine());
  if (screen.x <= 0 || screen.y <= 0) return;
  const float aspect = screen.x / screen.y;
  const bool narrow = aspect < kWideAspect;
  if (gallows::Canvas* canvas = game_object().get_component<gallows::Canvas>())
    canvas->match_width_or_height = narrow ? kMatchWidth : kMatchHeight;
  // For 4:3 and a halfHeight of 5.4 this gives 5.4 * 1.778 / 1.333 = 7.2, and 7.2 * 4 / 3 keeps
  // the half width of 9.6.
  if (gallows::GameObject* holder = puzzleCamera.get())
    if (gallows::Camera* camera = holder->get_component<gallows::Camera>())
      camera->orthographic_size = narrow ? halfHeight * kWideAspect / aspect : halfHeight;
}
