#pragma once

#include <filesystem>
#include <memory>

#include "app/front/offscreen/offscreen_context.h"
#include "app/front/render/frame_renderer.h"

namespace gallows {
class Engine;
}

namespace gallows::front {

// Draws an engine's current frame into memory: the screenshot command and the tests.
class OffscreenRenderer {
 public:
  // nullptr, with an error line, when no offscreen context or program can be made.
  static std::unique_ptr<OffscreenRenderer> create(const std::filesystem::path& assets_dir,
                                                   int width, int height);
  ~OffscreenRenderer();

  // Lays the interface out for the frame's size and draws it. A size different from the
  // last one resizes the frame.
  RgbaImage render(Engine& engine, int width, int height);
  // The same without reading the frame back: returns once the drawing is done.
  bool draw(Engine& engine, int width, int height);
  const FrameStats& last_stats() const { return stats_; }

 private:
  OffscreenRenderer() = default;
  std::unique_ptr<OffscreenContext> context_;
  std::unique_ptr<FrameRenderer> renderer_;
  FrameStats stats_;
};

// Sets the size of the screen the engine's interface is laid out for, in pixels.
void set_screen_size(Engine& engine, int width, int height);

}  // namespace gallows::front
