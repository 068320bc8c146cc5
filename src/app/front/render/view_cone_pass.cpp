#include "app/front/render/view_cone_pass.h"

#include <vector>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/view_cone.h"

namespace gallows::front {

int draw_view_cones(FlatBatch& batch, const Camera& camera) {
  static std::vector<Vec3> outline;  // kept between frames, so drawing allocates nothing
  int drawn = 0;
  for (const ViewCone* cone : ViewCone::all()) {
    if (!camera.draws_layer(cone->game_object().layer()) || cone->range <= 0) continue;
    cone->outline(outline);
    batch.fan(outline, cone->color());
    ++drawn;
  }
  return drawn;
}

}  // namespace gallows::front
