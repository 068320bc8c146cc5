/*
 * Passes text labels to the engine's Labels subsystem and, at the end of a frame, makes the
 * pending ones the drawn ones; without an engine or that subsystem a label is dropped.
 */
#include "platform/render/labels.h"

#include "platform/core/engine.h"

namespace gallows {

void Labels::end_of_frame() {
  // After the swap pending_ holds the previous frame's labels, which the clear discards.
  drawn_.swap(pending_);
  pending_.clear();
}

void draw_label(Label label) {
  if (!Engine::exists()) return;
  if (Labels* labels = engine().subsystem<Labels>()) labels->add(std::move(label));
}

void draw_label(float x, float y, float width, float height, std::string text) {
  Label label;
  label.x = x;
  label.y = y;
  label.width = width;
  label.height = height;
  label.text = std::move(text);
  draw_label(std::move(label));
}

namespace {

[[maybe_unused]] const bool installed =
    register_engine_installer([](Engine& e) { e.add_subsystem(std::make_unique<Labels>()); });

}  // namespace
}  // namespace gallows
