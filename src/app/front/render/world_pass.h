#pragma once

#include "app/front/render/flat_batch.h"
#include "app/front/render/gpu_resources.h"

namespace gallows {
class Engine;
}

namespace gallows::front {

struct WorldStats {
  int cameras = 0;
  int meshes = 0;  // mesh draws summed over the cameras
  int flat_items = 0;
};

// Draws the scene from every enabled camera in rising depth: each clears as its flags say
// and draws the objects on the layers of its culling mask (a mask of 0 draws nothing):
// opaque meshes, then faded and transparent ones back to front in render-queue order,
// then sprites, lines and particles.
WorldStats draw_world(Engine& engine, Vec2 screen, GpuResources& gpu, FlatBatch& batch);

}  // namespace gallows::front
