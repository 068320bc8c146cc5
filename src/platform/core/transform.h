#pragma once

#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace gallows {

enum class Space { kSelf, kWorld };

// Position, rotation and scale of an object, relative to its parent. Every object has one,
// as its first component. World values are derived from the parent chain on each read.
class Transform : public Component {
 public:
  Vec3 position() const;
  void set_position(const Vec3& world);
  const Vec3& local_position() const { return local_position_; }
  // Inline: the move most frame steps make, with nothing to work out.
  void set_local_position(const Vec3& local) {
    local_position_ = local;
    touched();
  }

  Quat rotation() const;
  void set_rotation(const Quat& world);
  const Quat& local_rotation() const { return local_rotation_; }
  void set_local_rotation(const Quat& local);

  Vec3 euler_angles() const;
  void set_euler_angles(const Vec3& degrees);
  Vec3 local_euler_angles() const;
  void set_local_euler_angles(const Vec3& degrees);

  const Vec3& local_scale() const { return local_scale_; }
  void set_local_scale(const Vec3& scale);
  Vec3 lossy_scale() const;

  Vec3 forward() const;
  Vec3 right() const;
  Vec3 up() const;

  void look_at(const Vec3& target, const Vec3& world_up = kUp);
  void look_at(const Transform& target, const Vec3& world_up = kUp);
  void rotate(const Vec3& euler_degrees, Space space = Space::kSelf);
  void rotate(const Vec3& axis, float degrees, Space space = Space::kSelf);
  void translate(const Vec3& offset, Space space = Space::kSelf);

  Mat4 local_to_world() const;
  Mat4 world_to_local() const;
  Vec3 transform_point(const Vec3& local) const;
  Vec3 inverse_transform_point(const Vec3& world) const;
  Vec3 transform_direction(const Vec3& local) const;
  Vec3 inverse_transform_direction(const Vec3& world) const;

  Transform* parent() const { return parent_; }
  // Moves this object under `parent` (nullptr: a root of its scene). With
  // `keep_world_pose` the object stays where it is in the world.
  void set_parent(Transform* parent, bool keep_world_pose = true);
  int child_count() const { return static_cast<int>(children_.size()); }
  // Throws IndexOutOfRange outside 0..child_count()-1.
  Transform& child(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int sibling_index() const;
  void set_sibling_index(int index);
  // A descendant by a path of names joined by '/', or nullptr.
  Transform* find(std::string_view path) const;
  bool is_child_of(const Transform& ancestor) const;
  Transform& root();

  // Bumped whenever this transform or an ancestor moves; lets physics skip still objects.
  uint64_t pose_version() const;

  // For the UI layout, which lays out a canvas again only when something below it changed:
  // a move, a new parent or child, a component added or removed, or mark_changed() (the
  // layout's own inputs, such as a RectTransform's anchors, call it). A flagged transform
  // has every ancestor flagged, so flagging stops at the first one already flagged.
  void mark_changed();
  bool changed_since_layout() const { return changed_since_layout_; }
  void clear_changed() { changed_since_layout_ = false; }

 private:
  friend class Engine;
  friend class GameObject;
  // After a move: a new pose version, and this transform and its ancestors flagged for the
  // layout (an ancestor already flagged has its own ancestors flagged too).
  void touched() {
    local_version_ = ++pose_versions_;
    changed_since_layout_ = true;
    if (parent_ && !parent_->changed_since_layout_) parent_->mark_changed();
  }
  // The last pose version handed out, over every transform.
  inline static uint64_t pose_versions_ = 0;

  // What a move reads and writes comes first, in the 32 bytes after the 64 of the
  // Component base: the pool's slots of 160 bytes start on a 32-byte boundary of a
  // 64-byte aligned chunk, so a move touches one cache line of its transform.
  Transform* parent_ = nullptr;
  uint64_t local_version_ = 0;
  bool changed_since_layout_ = true;
  Vec3 local_position_{0, 0, 0};
  Quat local_rotation_{1, 0, 0, 0};
  Vec3 local_scale_{1, 1, 1};
  std::vector<Transform*> children_;
};

}  // namespace gallows
