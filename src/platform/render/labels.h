#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/subsystem.h"

namespace gallows {

class Engine;

// A text drawn on top of everything for one frame. The rectangle is in screen points
// with the origin at the top-left corner and y down, as immediate-mode interfaces use.
struct Label {
  float x = 0, y = 0, width = 0, height = 0;
  std::string text;
  Color color = Color::white();
  int font_size = 14;
};

// The immediate-mode label list. Game code adds labels from any hook of a frame; once the
// frame ends they become the list the front end draws, and the next frame starts empty.
class Labels : public Subsystem {
 public:
  void add(Label label) { pending_.push_back(std::move(label)); }
  // The labels of the last finished frame.
  const std::vector<Label>& drawn() const { return drawn_; }
  const std::vector<Label>& pending() const { return pending_; }

  void end_of_frame() override;

 private:
  std::vector<Label> pending_;
  std::vector<Label> drawn_;
};

// Adds a label to the current engine's list for this frame.
void draw_label(float x, float y, float width, float height, std::string text);
void draw_label(Label label);

}  // namespace gallows
