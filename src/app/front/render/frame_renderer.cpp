/*
 * Draws a frame in layers: the world first, then the canvases, labels and optional readout, which
 * share one 2D batch that is flushed at the end. Depth testing is off for the 2D part, so the
 * order of the calls decides what covers what.
 */
#include "app/front/render/frame_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "app/front/render/render_quality.h"
#include "platform/core/engine.h"
#include "platform/render/labels.h"

namespace gallows::front {
namespace {

constexpr float kReadoutSize = 14;

}  // namespace

// The batch is built from members of gpu_, so gpu_ must stay declared before batch_ in the class.
FrameRenderer::FrameRenderer(const std::filesystem::path& assets_dir)
    : fonts_(assets_dir), batch_(gpu_.flat, gpu_.white_texture, gpu_.stream) {
  world_.set_shadows(render_quality() == RenderQuality::kHigh);
}

FrameStats FrameRenderer::render(Engine& engine, Vec2 screen, const PointerState& pointers,
                                 const std::string& readout) {
  FrameStats stats;
  gl::Viewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
  gl::Disable(GL_SCISSOR_TEST);

  stats.world = world_.draw(engine, screen, gpu_, batch_);

  // The 2D layers rely on paint order, and the y-down projection reverses the winding of
  // triangles, so neither depth nor face culling may reject them.
  gl::Disable(GL_DEPTH_TEST);
  gl::Disable(GL_CULL_FACE);
  gl::Enable(GL_BLEND);
  // Alpha uses a source factor of one so that it accumulates instead of being scaled by itself:
  // 0.5 over an opaque pixel gives 0.5 + 1 * 0.5 = 1.
  gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Flat 2D: pixels, origin at the top-left corner, y down.
  batch_.begin(glm::ortho(0.0f, screen.x, screen.y, 0.0f, -1.0f, 1.0f));
  draw_canvases(engine, screen, batch_, fonts_, pointers);
  draw_labels(engine, screen);
  if (!readout.empty()) draw_readout(readout, screen);
  batch_.flush();
  return stats;
}

void FrameRenderer::draw_labels(Engine& engine, Vec2 /*screen*/) {
  const Labels* labels = engine.subsystem<Labels>();
  if (!labels) return;
  Font* font = fonts_.font("");
  if (!font) return;
  for (const Label& label : labels->drawn()) {
    const FontFace& face = font->face(static_cast<float>(label.font_size));
    const auto lines = lay_out_text(face, label.text, label.width, label.height, {0, 0});
    batch_.text(face, lines, {label.x, label.y}, label.color);
  }
}

void FrameRenderer::draw_readout(const std::string& readout, Vec2 screen) {
  Font* font = fonts_.font("");
  if (!font) return;
  const FontFace& face = font->face(kReadoutSize);
  const auto lines = lay_out_text(face, readout, screen.x, screen.y, {0, 0}, false);
  // The widest line sets the box's width, so a readout of several lines is backed throughout.
  float width = 0;
  for (const auto& line : lines) width = std::max(width, line.width);
  const float height = face.line_height() * static_cast<float>(lines.size());
  batch_.rect({4, 4}, {12 + width, 8 + height}, {0, 0, 0, 0.6f});
  batch_.text(face, lines, {8, 6}, {1, 1, 0.6f, 1});
}

}  // namespace gallows::front
