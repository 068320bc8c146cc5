/*
 * Finds single pixels of a frame and writes whole frames to PNG files, both on the rule that rows
 * are packed without padding.
 */
#include "app/front/offscreen/rgba_image.h"

#include <stb_image_write.h>

#include "platform/core/log.h"

namespace gallows::front {

std::array<uint8_t, 4> RgbaImage::at(int x, int y) const {
  // x and y must lie inside the frame. With width 4, (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  const size_t i =
      (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

bool write_png(const RgbaImage& image, const std::filesystem::path& file) {
  if (image.width <= 0 || image.height <= 0) {
    log::error("screenshot {}: the frame is empty", file.string());
    return false;
  }
  if (!stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.pixels.data(),
                      image.width * 4)) {
    log::error("screenshot {} cannot be written", file.string());
    return false;
  }
  return true;
}

}  // namespace gallows::front
