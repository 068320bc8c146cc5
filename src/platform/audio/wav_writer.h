#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace gallows {

// Streams 16-bit stereo PCM into a WAV file as it comes; the header's sizes are written
// when the file closes, so a recording of any length needs no buffer of its own.
class WavWriter {
 public:
  // A file that cannot be created leaves the writer closed (is_open() false).
  WavWriter(const std::filesystem::path& file, int sample_rate);
  ~WavWriter() { close(); }
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  bool is_open() const { return out_.is_open(); }
  // `frames` stereo frames of interleaved floats in -1..1 (louder is clipped).
  void write(const float* stereo, int frames);
  void close();
  uint64_t frames_written() const { return frames_; }

 private:
  void write_header();

  std::ofstream out_;
  int sample_rate_;
  uint64_t frames_ = 0;
};

}  // namespace gallows
