/*
 * Merges the meshes under each static batch into one mesh per look and layer, and tracks when that
 * has to be redone. `update` finds or makes an entry for each listed batch, merges it when new or
 * when `still_valid` fails, then drops entries whose batch is no longer listed. `merge` and
 * `release` keep `in_static_batch` on a renderer in step with its place in `members`, so clearing
 * the members without `release` would leave the flag set.
 */
#include "app/front/render/static_batches.h"
#include <array>

#include <algorithm>
#include <map>
#include <tuple>

#include "app/front/render/gpu_resources.h"
#include "app/front/render/primitive_shapes.h"
#include "platform/core/game_object.h"
#include "platform/render/drawables.h"
#include "platform/render/static_batch.h"

namespace gallows::front {
namespace {

// A slot used again under a new generation gets a new key: slot 3, generation 2 is 0x300000002.
uint64_t key_of(const StaticBatch& batch) {
  return (static_cast<uint64_t>(batch.slot()) << 32) | batch.generation();
}

const Shape& shape_of(PrimitiveMesh kind) {
  static const std::array<Shape, kPrimitiveCount> shapes = [] {
    std::array<Shape, kPrimitiveCount> all;
    for (int i = 0; i < kPrimitiveCount; ++i) all[i] = make_shape(static_cast<PrimitiveMesh>(i));
    return all;
  }();
  return shapes[static_cast<size_t>(kind)];
}

bool drawn(const MeshRenderer& renderer) {
  return renderer.is_active_and_enabled() && !renderer.game_object().being_destroyed();
}

void collect(Transform& t, std::vector<MeshRenderer*>& out) {
  GameObject& object = t.game_object();
  // An inactive object ends the walk here, with its whole subtree.
  if (!object.active_in_hierarchy()) return;
  for (MeshRenderer* r : object.get_components<MeshRenderer>())
    if (drawn(*r)) out.push_back(r);
  for (Transform* child : t.children()) collect(*child, out);
}

struct LookKey {
  MaterialLook look;
  int layer;
  // Renderers equal in all these fields share one merged mesh; with a field left out, looks that
  // differ only there would all be drawn with the first one's.
  bool operator<(const LookKey& o) const {
    const auto tie = [](const LookKey& k) {
      return std::tuple(k.layer, k.look.queue, k.look.blended, k.look.pattern, k.look.pattern_scale,
                        k.look.emission, k.look.color.r, k.look.color.g, k.look.color.b,
                        k.look.color.a);
    };
    return tie(*this) < tie(o);
  }
};

}  // namespace

StaticBatches::~StaticBatches() {
  for (auto& [key, batch] : batches_) release(batch);
}

// A batch without members is valid, so an empty one is not merged again each frame.
bool StaticBatches::still_valid(const Batch& batch) {
  for (const Member& m : batch.members) {
    const MeshRenderer* r = m.renderer.get();
    if (!r || !drawn(*r) || r->transform().pose_version() != m.pose_version ||
        r->material() != m.material)
      return false;
  }
  return true;
}

void StaticBatches::release(Batch& batch) {
  for (Member& m : batch.members)
    if (MeshRenderer* r = m.renderer.get()) r->in_static_batch = false;
  batch.members.clear();
  batch.groups.clear();
}

void StaticBatches::merge(Batch& batch, const StaticBatch& owner) {
  // Meshes that moved since the last merge are left out for good: they animate.
  std::vector<const MeshRenderer*> moving;
  // Compared before `release`, which empties the members this needs.
  for (const Member& m : batch.members)
    if (const MeshRenderer* r = m.renderer.get();
        r && r->transform().pose_version() != m.pose_version)
      moving.push_back(r);
  release(batch);

  std::vector<MeshRenderer*> renderers;
  collect(owner.transform(), renderers);
  struct Building {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    Vec3 sum{0};
    int count = 0;
  };
  std::map<LookKey, Building> building;
  for (MeshRenderer* r : renderers) {
    if (std::find(moving.begin(), moving.end(), r) != moving.end()) continue;
    // A run-time mesh (a wall after a cut) has its own vertices, not its primitive's.
    if (r->runtime_mesh) continue;
    const MaterialLook look = look_of(r->material());
    Building& b = building[{look, r->game_object().layer()}];
    const Mat4 model = r->transform().local_to_world();
    // The inverse transpose keeps normals square to their faces under uneven scale: with X
    // doubled, (1, 1, 0) becomes (0.5, 1, 0) before it is normalised.
    const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(model)));
    const Shape& shape = shape_of(r->mesh);
    const auto base = static_cast<uint32_t>(b.vertices.size());
    for (const MeshVertex& v : shape.vertices) {
      const Vec3 p = Vec3(model * Vec4(v.position[0], v.position[1], v.position[2], 1));
      Vec3 n = normal_matrix * Vec3(v.normal[0], v.normal[1], v.normal[2]);
      const float length = glm::length(n);
      if (length > 1e-6f) n /= length;
      b.vertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}});
    }
    // A shape's indices count from its own first vertex, so with 24 vertices already in the group,
    // index 2 becomes 26.
    for (uint32_t i : shape.indices) b.indices.push_back(base + i);
    // Sums the objects' origins, so the centre is their average, not that of the vertices.
    b.sum += Vec3(model[3]);
    ++b.count;
    r->in_static_batch = true;
    batch.members.push_back({r, r->transform().pose_version(), r->material()});
  }
  for (auto& [key, b] : building) {
    auto group = std::make_unique<BatchGroup>();
    group->look = key.look;
    group->layer = key.layer;
    group->mesh.upload(b.vertices, b.indices);
    group->triangles = static_cast<int>(b.indices.size() / 3);
    group->centre = b.sum / static_cast<float>(std::max(1, b.count));
    batch.groups.push_back(std::move(group));
  }
}

// The pointers handed back hold at most until the next call, which may merge or erase their
// groups.
const std::vector<const BatchGroup*>& StaticBatches::update() {
  groups_.clear();
  for (auto& [key, batch] : batches_) batch.seen = false;
  if (const Drawables* lists = drawables()) {
    for (StaticBatch* owner : lists->batches()) {
      Batch& batch = batches_[key_of(*owner)];
      batch.seen = true;
      if (!batch.owner) {
        batch.owner = owner;
        merge(batch, *owner);
      } else if (!still_valid(batch)) {
        merge(batch, *owner);
      }
      for (const auto& group : batch.groups) groups_.push_back(group.get());
    }
  }
  // Meshes of a batch no longer listed get their flag cleared before the entry goes.
  for (auto it = batches_.begin(); it != batches_.end();) {
    if (it->second.seen) {
      ++it;
      continue;
    }
    release(it->second);
    it = batches_.erase(it);
  }
  return groups_;
}

}  // namespace gallows::front
