/*
 * Runs OpenGL without a window by letting OSMesa draw into a byte buffer owned by the context
 * object. create() makes the context, sizes the buffer, makes both current and then loads the GL
 * entry points, giving up at the first step that fails. read() copies the finished frame out.
 */
#include "app/front/offscreen/offscreen_context.h"

// The core-profile declarations come first; Mesa's header then adds only what it lacks.
#include "app/front/gl/gl_api.h"

#include <cstring>

#include "app/front/offscreen/osmesa_library.h"
#include "platform/core/log.h"

namespace gallows::front {
namespace {

// The library pointer is not checked here: create() has already returned if it is null.
void* osmesa_proc(const char* name) {
  return reinterpret_cast<void*>(osmesa_library()->get_proc_address(name));
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::create(int width, int height) {
  // Name and value pairs closed by a single 0: RGBA colour, 24 depth bits, no stencil, core
  // profile 3.3.
  const int attributes[] = {OSMESA_FORMAT,
                            OSMESA_RGBA,
                            OSMESA_DEPTH_BITS,
                            24,
                            OSMESA_STENCIL_BITS,
                            0,
                            OSMESA_PROFILE,
                            OSMESA_CORE_PROFILE,
                            OSMESA_CONTEXT_MAJOR_VERSION,
                            3,
                            OSMESA_CONTEXT_MINOR_VERSION,
                            3,
                            0};
  const OsMesaLibrary* mesa = osmesa_library();
  if (!mesa) return nullptr;
  std::unique_ptr<OffscreenContext> context(new OffscreenContext());
  context->context_ = mesa->create_context_attribs(attributes, nullptr);
  if (!context->context_) {
    log::error("Mesa's offscreen renderer gives no OpenGL 3.3 core context");
    return nullptr;
  }
  // This makes the context current, which looking up the entry points relies on.
  if (!context->resize(width, height)) return nullptr;
  if (!gl::load_gl(&osmesa_proc)) return nullptr;
  return context;
}

OffscreenContext::~OffscreenContext() {
  // Null when create() failed before a context was made.
  if (context_) osmesa_library()->destroy_context(static_cast<OSMesaContext>(context_));
}

bool OffscreenContext::resize(int width, int height) {
  if (width <= 0 || height <= 0) {
    log::error("an offscreen frame of {}x{} pixels cannot be drawn", width, height);
    return false;
  }
  width_ = width;
  height_ = height;
  // Four bytes a pixel, cleared to 0. The vector may move its storage, so the context must be
  // bound to it again.
  buffer_.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  return make_current();
}

bool OffscreenContext::make_current() {
  if (!osmesa_library()->make_current(static_cast<OSMesaContext>(context_), buffer_.data(),
                                      GL_UNSIGNED_BYTE, width_, height_)) {
    log::error("Mesa's offscreen renderer cannot draw a {}x{} frame", width_, height_);
    return false;
  }
  return true;
}

// Finish comes first because drawing may still be pending and the pixels are read straight from
// memory.
RgbaImage OffscreenContext::read() const {
  gl::Finish();
  RgbaImage image;
  image.width = width_;
  image.height = height_;
  image.pixels.resize(buffer_.size());
  // The buffer's first row is the bottom one.
  const size_t row = static_cast<size_t>(width_) * 4;
  // In a 720-row frame, output row 0 is copied from buffer row 719.
  for (int y = 0; y < height_; ++y)
    std::memcpy(image.pixels.data() + static_cast<size_t>(y) * row,
                buffer_.data() + static_cast<size_t>(height_ - 1 - y) * row, row);
  return image;
}

}  // namespace gallows::front
