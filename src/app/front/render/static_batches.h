#pragma once

// The merged meshes of the static batches (platform/render/static_batch.h): each batch's
// meshes, baked into world space, one vertex buffer per material look. A batch is merged
// the first frame it is drawn; after that each frame only checks that its meshes are still
// where they were and still switched on. A mesh that moved or went off leaves the batch
// (it is drawn on its own from then on) and the batch is merged again without it.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "app/front/gl/vertex_buffers.h"
#include "app/front/render/material_look.h"
#include "platform/core/ref.h"
#include "platform/render/renderer.h"

namespace gallows {
class StaticBatch;
}

namespace gallows::front {

struct BatchGroup {
  MaterialLook look;
  StaticMesh mesh;
  int triangles = 0;
  int layer = 0;
  Vec3 centre{0};  // for sorting blended groups back to front
};

class StaticBatches {
 public:
  StaticBatches() = default;
  // Hands every mesh back, so a renderer made later draws them again.
  ~StaticBatches();
  StaticBatches(const StaticBatches&) = delete;
  StaticBatches& operator=(const StaticBatches&) = delete;

  // Brings the merged meshes up to date with the batches switched on now and hands back
  // every group to draw.
  const std::vector<const BatchGroup*>& update();

 private:
  struct Member {
    Ref<MeshRenderer> renderer;
    uint64_t pose_version;
    const Material* material;
  };
  struct Batch {
    Ref<StaticBatch> owner;
    std::vector<Member> members;
    std::vector<std::unique_ptr<BatchGroup>> groups;
    bool seen = false;
  };

  static bool still_valid(const Batch& batch);
  static void release(Batch& batch);
  static void merge(Batch& batch, const StaticBatch& owner);

  std::unordered_map<uint64_t, Batch> batches_;  // by the owner's slot and generation
  std::vector<const BatchGroup*> groups_;
};

}  // namespace gallows::front
