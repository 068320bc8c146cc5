/*
 * Keeps the timings of recent frames in parallel rings that share one write index and one count,
 * so a slot holds the same frame in each; the readout works its figures out afresh on each call.
 */
#include "app/front/window/frame_times.h"

#include <algorithm>

#include <fmt/format.h>

namespace gallows::front {

void FrameTimes::add(double frame_ms, double update_ms, double draw_ms) {
  frame_[next_] = frame_ms;
  update_[next_] = update_ms;
  draw_[next_] = draw_ms;
  next_ = (next_ + 1) % kWindow;
  // Filled slots run from 0 to count_ - 1 until the first wrap; from then on the count stays at
  // kWindow and add() overwrites the oldest frame.
  count_ = std::min(count_ + 1, kWindow);
}

double FrameTimes::mean(const Ring& ring) const {
  if (count_ == 0) return 0;
  double sum = 0;
  for (size_t i = 0; i < count_; ++i) sum += ring[i];
  return sum / static_cast<double>(count_);
}

double FrameTimes::worst_frame_ms() const {
  if (count_ == 0) return 0;
  return *std::max_element(frame_.begin(), frame_.begin() + static_cast<long>(count_));
}

std::string FrameTimes::readout() const {
  if (count_ == 0) return "measuring frame times...";
  const double frame = mean_frame_ms();
  return fmt::format(
      "{:.1f} ms/frame ({:.0f} fps) | update {:.1f} ms | draw {:.1f} ms | worst {:.1f} ms", frame,
      frame > 0 ? 1000.0 / frame : 0.0, mean_update_ms(), mean_draw_ms(), worst_frame_ms());
}

}  // namespace gallows::front
