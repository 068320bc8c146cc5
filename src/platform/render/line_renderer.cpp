/*
 * Resizes and edits a line's points, the one list behind both the registered positions field and
 * the positionCount property, so a change through either shows in the other.
 */
#include "platform/render/line_renderer.h"

#include "platform/data/type_builder.h"

namespace gallows {

void LineRenderer::set_position_count(int count) {
  positions.resize(count);
}

void LineRenderer::SetPosition(int index, const Vec3& position) {
  positions[index] = position;
}

GALLOWS_REGISTER(LineRenderer) {
  // The enabled switch and shared material are registered on Renderer, so they are not listed
  // again.
  type.base("Renderer")
      .field("positions", &LineRenderer::positions)
      .property("positionCount", &LineRenderer::position_count, &LineRenderer::set_position_count)
      .field("useWorldSpace", &LineRenderer::use_world_space)
      .field("loop", &LineRenderer::loop)
      .field("startWidth", &LineRenderer::start_width)
      .field("endWidth", &LineRenderer::end_width)
      .field("startColor", &LineRenderer::start_color)
      .field("endColor", &LineRenderer::end_color)
      .action("SetPosition", &LineRenderer::SetPosition);
}

}  // namespace gallows
