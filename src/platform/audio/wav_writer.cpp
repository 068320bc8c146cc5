/*
 * Writes interleaved float samples as a 16-bit stereo PCM WAV file. The constructor writes a
 * header for zero frames, which holds its place; write appends samples and counts frames; close
 * goes back and writes the header again with the final count. Until then the sizes in the file
 * still say that it is empty.
 */
#include "platform/audio/wav_writer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gallows {
namespace {

constexpr int kChannels = 2;
constexpr int kBytesPerSample = 2;
constexpr uint64_t kLargestData = 0xFFFFFFFFull - 36;  // what a 32-bit RIFF size can say

void put_u32(std::ofstream& out, uint32_t v) {
  const std::array<char, 4> b{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                              static_cast<char>((v >> 16) & 0xFF),
                              static_cast<char>((v >> 24) & 0xFF)};
  out.write(b.data(), b.size());
}

void put_u16(std::ofstream& out, uint16_t v) {
  const std::array<char, 2> b{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
  out.write(b.data(), b.size());
}

}  // namespace

WavWriter::WavWriter(const std::filesystem::path& file, int sample_rate)
    : out_(file, std::ios::binary | std::ios::trunc), sample_rate_(sample_rate) {
  if (out_.is_open()) write_header();
}

// Comes to 44 bytes on each call, so the second header covers the first exactly and leaves the
// samples alone.
void WavWriter::write_header() {
  const uint64_t data = std::min<uint64_t>(frames_ * kChannels * kBytesPerSample, kLargestData);
  out_.seekp(0);
  out_.write("RIFF", 4);
  // The RIFF size leaves out its own 8 bytes of name and size: 44 - 8 = 36.
  put_u32(out_, static_cast<uint32_t>(36 + data));
  out_.write("WAVEfmt ", 8);
  put_u32(out_, 16);
  put_u16(out_, 1);  // PCM
  put_u16(out_, kChannels);
  put_u32(out_, static_cast<uint32_t>(sample_rate_));
  put_u32(out_, static_cast<uint32_t>(sample_rate_ * kChannels * kBytesPerSample));
  put_u16(out_, kChannels * kBytesPerSample);
  put_u16(out_, 8 * kBytesPerSample);
  out_.write("data", 4);
  put_u32(out_, static_cast<uint32_t>(data));
}

void WavWriter::write(const float* stereo, int frames) {
  if (!out_.is_open() || frames <= 0) return;
  // Holds 128 frames of 4 bytes. Samples add two bytes at a time, so `used` meets the even size
  // exactly.
  std::array<char, 512> chunk{};
  size_t used = 0;
  for (int i = 0; i < frames * kChannels; ++i) {
    const float clipped = std::clamp(stereo[i], -1.0f, 1.0f);
    const auto s = static_cast<int16_t>(std::lround(clipped * 32767.0f));
    const auto u = static_cast<uint16_t>(s);
    chunk[used++] = static_cast<char>(u & 0xFF);
    chunk[used++] = static_cast<char>(u >> 8);
    if (used == chunk.size()) {
      out_.write(chunk.data(), static_cast<std::streamsize>(used));
      used = 0;
    }
  }
  out_.write(chunk.data(), static_cast<std::streamsize>(used));
  frames_ += static_cast<uint64_t>(frames);
}

void WavWriter::close() {
  if (!out_.is_open()) return;
  // Leaves the write position just after the header, so no samples may follow.
  write_header();
  out_.close();
}

}  // namespace gallows
