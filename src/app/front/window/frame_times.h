#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace gallows::front {

// The last few seconds of frame times, for the readout and the overlay: the whole frame
// (from one frame's start to the next), the engine's part and the drawing's part.
class FrameTimes {
 public:
  static constexpr size_t kWindow = 120;

  void add(double frame_ms, double update_ms, double draw_ms);

  size_t count() const { return count_; }
  double mean_frame_ms() const { return mean(frame_); }
  double mean_update_ms() const { return mean(update_); }
  double mean_draw_ms() const { return mean(draw_); }
  // The slowest frame of the window.
  double worst_frame_ms() const;
  // "16.7 ms/frame (60 fps) | update 0.4 ms | draw 3.1 ms | worst 18.0 ms".
  std::string readout() const;

 private:
  using Ring = std::array<double, kWindow>;
  double mean(const Ring& ring) const;

  Ring frame_{}, update_{}, draw_{};
  size_t next_ = 0;
  size_t count_ = 0;
};

}  // namespace gallows::front
