#pragma once

#include "app/front/render/flat_batch.h"

namespace gallows {
class Camera;
}

namespace gallows::front {

// Draws every guard's and security camera's view cone on the floor, in its calm or
// alarmed colour, for one camera (cones on layers the camera does not draw are left out).
// Call it inside a batch begun with the camera's view-projection matrix.
int draw_view_cones(FlatBatch& batch, const Camera& camera);

}  // namespace gallows::front
