#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/front/render/flat_batch.h"
#include "app/front/render/font_set.h"
#include "app/front/render/gpu_resources.h"
#include "app/front/render/ui_pass.h"
#include "app/front/render/world_pass.h"

namespace gallows {
class Engine;
}

namespace gallows::front {

struct FrameStats {
  WorldStats world;
};

// Draws whole frames of an engine into the current GL context's framebuffer: the scene
// from its cameras, the canvases, the frame's immediate labels and, when given, a corner
// readout (the frame-time line).
class FrameRenderer {
 public:
  // Needs a current context with the entry points loaded.
  explicit FrameRenderer(const std::filesystem::path& assets_dir);

  FrameStats render(Engine& engine, Vec2 screen, const PointerState& pointers,
                    const std::string& readout = "");
  // The low quality setting (`--quality low`) draws no shadows.
  void set_shadows(bool on) { world_.set_shadows(on); }

 private:
  void draw_labels(Engine& engine, Vec2 screen);
  void draw_readout(const std::string& readout, Vec2 screen);

  GpuResources gpu_;
  FontSet fonts_;
  FlatBatch batch_;
  WorldPass world_;
};

}  // namespace gallows::front
