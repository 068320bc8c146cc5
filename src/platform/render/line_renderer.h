#pragma once

#include "platform/core/checked_list.h"
#include "platform/core/math.h"
#include "platform/render/renderer.h"

namespace gallows {

// A polyline through a list of points.
class LineRenderer : public Renderer {
 public:
  int position_count() const { return positions.size(); }
  // Growing adds points at the origin; shrinking drops the last ones.
  void set_position_count(int count);
  // Both throw IndexOutOfRange outside 0..position_count()-1.
  void SetPosition(int index, const Vec3& position);
  Vec3 GetPosition(int index) const { return positions[index]; }

  List<Vec3> positions;
  bool use_world_space = true;
  bool loop = false;
  float start_width = 0.1f;
  float end_width = 0.1f;
  Color start_color = Color::white();
  Color end_color = Color::white();
};

}  // namespace gallows
