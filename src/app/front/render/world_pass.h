#pragma once

#include <vector>

#include "app/front/render/flat_batch.h"
#include "app/front/render/gpu_resources.h"
#include "app/front/render/material_look.h"
#include "app/front/render/shadow_map.h"
#include "app/front/render/static_batches.h"

namespace gallows {
class Camera;
class Component;
class Engine;
class Light;
class MeshRenderer;
}  // namespace gallows

namespace gallows::front {

struct WorldStats {
  int cameras = 0;
  int meshes = 0;  // meshes drawn on their own, summed over the cameras
  int flat_items = 0;
  int draw_calls = 0;  // mesh and batch draws of the cameras' passes
  int shadow_draw_calls = 0;
  int triangles = 0;  // in the cameras' passes
  int lamps = 0;      // lamps lit per pixel, summed over the cameras
};

struct MeshItem {
  const MeshRenderer* renderer;
  Mat4 model;
  MaterialLook look;
  int layer;
  // The sphere round it in the world (a run-time mesh's is endless: it is never culled).
  Vec3 centre;
  float radius;
};

struct FlatItem {
  enum class Kind { kSprite, kLine, kParticles } kind;
  const Component* component;
  int layer;
  int order;  // sprites' sorting order
};

struct SceneItems {
  std::vector<MeshItem> meshes;
  std::vector<FlatItem> flats;
  std::vector<const Light*> lights;
};

// Draws the scene from every enabled camera in rising depth: each clears as its flags say
// (the sky from the place's render settings) and draws the objects on the layers of its
// culling mask (a mask of 0 draws nothing): the static batches and opaque meshes, then
// faded and transparent ones back to front in render-queue order, then sprites, lines and
// particles. With shadows on, a directional light with shadows first draws the shadow
// map round what the camera looks at. What it draws comes from the engine's drawable
// lists; its buffers keep their capacity from frame to frame.
class WorldPass {
 public:
  WorldPass();
  ~WorldPass();
  WorldPass(const WorldPass&) = delete;
  WorldPass& operator=(const WorldPass&) = delete;

  WorldStats draw(Engine& engine, Vec2 screen, GpuResources& gpu, FlatBatch& batch);
  // The low quality setting draws no shadows and lights the nearest lamp only.
  void set_shadows(bool on) { shadows_ = on; }
  bool shadows() const { return shadows_; }

 private:
  void draw_shadows(GpuResources& gpu, const Camera& camera, const Light& sun,
                    const std::vector<const BatchGroup*>& groups, WorldStats& stats);

  bool shadows_ = true;
  SceneItems items_;
  StaticBatches batches_;
  ShadowMap shadow_map_;
  Mat4 shadow_matrix_{1};
  std::vector<const Light*> chosen_lights_;
  std::vector<const MeshItem*> opaque_, blended_;
  std::vector<const FlatItem*> flats_;
};

}  // namespace gallows::front
