/*
 * Draws the engine's current frame without a window, joining an offscreen context to the
 * FrameRenderer. draw() fits the buffer, lays out the interface and renders; render() does the
 * same and returns the pixels.
 */
#include "app/front/offscreen/offscreen_renderer.h"

#include <stdexcept>

#include "app/front/gl/gl_api.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_system.h"

namespace gallows::front {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(
    const std::filesystem::path& assets_dir, int width, int height) {
  std::unique_ptr<OffscreenRenderer> renderer(new OffscreenRenderer());
  renderer->context_ = OffscreenContext::create(width, height);
  if (!renderer->context_) return nullptr;
  try {
    // Built after the context, which has to be current for GL objects to be made.
    renderer->renderer_ = std::make_unique<FrameRenderer>(assets_dir);
  } catch (const std::runtime_error& e) {
    log::error("the offscreen renderer cannot start: {}", e.what());
    return nullptr;
  }
  return renderer;
}

OffscreenRenderer::~OffscreenRenderer() {
  // GL objects go before the context they live in.
  renderer_.reset();
  context_.reset();
}

bool OffscreenRenderer::draw(Engine& engine, int width, int height) {
  // The buffer is reallocated only when the size changes.
  if ((width != context_->width() || height != context_->height()) &&
      !context_->resize(width, height))
    return false;
  // The screen size is set before the layout, so the canvases are laid out for this frame's size.
  set_screen_size(engine, width, height);
  lay_out_canvases(engine);
  stats_ = renderer_->render(engine, {static_cast<float>(width), static_cast<float>(height)}, {});
  gl::Finish();
  return true;
}

// An empty image means the frame could not be resized.
RgbaImage OffscreenRenderer::render(Engine& engine, int width, int height) {
  if (!draw(engine, width, height)) return {};
  return context_->read();
}

void set_screen_size(Engine& engine, int width, int height) {
  // An engine without a UiSystem is left as it is.
  if (UiSystem* ui = engine.subsystem<UiSystem>())
    ui->set_screen_size({static_cast<float>(width), static_cast<float>(height)});
}

}  // namespace gallows::front
