#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace gallows::front {

// Pixels of a frame, top row first, four bytes each.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  // The pixel at (x, y) counted from the top-left corner.
  std::array<uint8_t, 4> at(int x, int y) const;
};

// Writes a PNG; false, with an error line naming the file, when it cannot be written.
bool write_png(const RgbaImage& image, const std::filesystem::path& file);

}  // namespace gallows::front
