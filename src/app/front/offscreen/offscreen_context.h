#pragma once

#include <memory>
#include <vector>

#include "app/front/offscreen/rgba_image.h"

namespace gallows::front {

// An OpenGL 3.3 core context drawing into memory with Mesa's software renderer (OSMesa):
// frames for screenshots and tests, with no display server. Only one is current at a time.
class OffscreenContext {
 public:
  // nullptr, with an error line, when Mesa cannot give such a context or its entry points.
  static std::unique_ptr<OffscreenContext> create(int width, int height);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  // Makes the context current on a buffer of the new size.
  bool resize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }

  // Waits for the drawing to end and returns the frame, top row first.
  RgbaImage read() const;

 private:
  OffscreenContext() = default;
  bool make_current();

  void* context_ = nullptr;  // OSMesaContext
  std::vector<unsigned char> buffer_;
  int width_ = 0, height_ = 0;
};

}  // namespace gallows::front
