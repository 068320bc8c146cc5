/*
 * Keeps each transform's pose relative to its parent and works out world values on demand by
 * walking up the parent chain; nothing here caches a world matrix. World setters convert into the
 * parent's space, store the local value and call touched(). set_parent and set_sibling_index also
 * edit the ordered lists, children_ under a parent and the scene's roots at the top, and then mark
 * the engine's order dirty.
 */
#include "platform/core/transform.h"

#include <algorithm>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/errors.h"
#include "platform/core/game_object.h"
#include "platform/core/object_pool.h"

namespace gallows {

// A move touches one cache line of its transform (see the field order in transform.h).
static_assert(sizeof(Component) == 64 && ObjectPool::slot_size(sizeof(Transform)) % 32 == 0);

void Transform::mark_changed() {
  changed_since_layout_ = true;
  // Stops at the first ancestor already flagged. This relies on a flagged transform having flagged
  // ancestors too, so code that clears flags must not clear a parent and leave its child set.
  for (Transform* t = parent_; t && !t->changed_since_layout_; t = t->parent_)
    t->changed_since_layout_ = true;
}

uint64_t Transform::pose_version() const {
  uint64_t version = local_version_;
  // Takes the highest version on the chain, so an ancestor's move counts as well: a child at 5
  // under a parent at 9 gives 9.
  for (const Transform* t = parent_; t; t = t->parent_)
    version = std::max(version, t->local_version_);
  return version;
}

Mat4 Transform::local_to_world() const {
  // Applied right to left: scale, then rotation, then translation, then the parent's matrix.
  Mat4 local = glm::translate(Mat4(1.0f), local_position_) * glm::mat4_cast(local_rotation_) *
               glm::scale(Mat4(1.0f), local_scale_);
  return parent_ ? parent_->local_to_world() * local : local;
}

Mat4 Transform::world_to_local() const {
  return glm::inverse(local_to_world());
}

Vec3 Transform::position() const {
  return parent_ ? Vec3(parent_->local_to_world() * Vec4(local_position_, 1.0f)) : local_position_;
}

void Transform::set_position(const Vec3& world) {
  // Inverse of position(). Under an unrotated parent at x = 10 with scale 2, world x = 12 is
  // stored as local x = 1.
  local_position_ = parent_ ? Vec3(parent_->world_to_local() * Vec4(world, 1.0f)) : world;
  touched();
}

Quat Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * local_rotation_) : local_rotation_;
}

void Transform::set_rotation(const Quat& world) {
  // Removes the parent's rotation from the left, so that rotation() multiplies it back to `world`.
  // Normalizing stops rounding errors from building up.
  local_rotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world);
  touched();
}

void Transform::set_local_rotation(const Quat& local) {
  local_rotation_ = glm::normalize(local);
  touched();
}

Vec3 Transform::euler_angles() const {
  return euler_from_quat(rotation());
}
void Transform::set_euler_angles(const Vec3& degrees) {
  set_rotation(quat_from_euler(degrees));
}
Vec3 Transform::local_euler_angles() const {
  return euler_from_quat(local_rotation_);
}
void Transform::set_local_euler_angles(const Vec3& degrees) {
  set_local_rotation(quat_from_euler(degrees));
}

void Transform::set_local_scale(const Vec3& scale) {
  local_scale_ = scale;
  touched();
}

Vec3 Transform::lossy_scale() const {
  // Multiplies axis by axis and ignores rotation, so it is only approximate when a rotated child
  // sits under an unevenly scaled parent.
  return parent_ ? parent_->lossy_scale() * local_scale_ : local_scale_;
}

Vec3 Transform::forward() const {
  return rotation() * kForward;
}
Vec3 Transform::right() const {
  return rotation() * kRight;
}
Vec3 Transform::up() const {
  return rotation() * kUp;
}

void Transform::look_at(const Vec3& target, const Vec3& world_up) {
  const Vec3 direction = target - position();
  // A target at this very position gives no direction to face, so the rotation is kept.
  if (glm::length(direction) < 1e-6f) return;
  set_rotation(look_rotation(direction, world_up));
}

void Transform::look_at(const Transform& target, const Vec3& world_up) {
  look_at(target.position(), world_up);
}

void Transform::rotate(const Vec3& euler_degrees, Space space) {
  const Quat turn = quat_from_euler(euler_degrees);
  if (space == Space::kSelf) {
    // Multiplying on the right turns about the transform's own axes; the other branch multiplies
    // on the left to turn about the world's.
    set_local_rotation(local_rotation_ * turn);
  } else {
    set_rotation(turn * rotation());
  }
}

void Transform::rotate(const Vec3& axis, float degrees, Space space) {
  if (glm::length(axis) < 1e-6f) return;
  const Quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  if (space == Space::kSelf) {
    set_local_rotation(local_rotation_ * turn);
  } else {
    set_rotation(turn * rotation());
  }
}

void Transform::translate(const Vec3& offset, Space space) {
  // A kSelf offset is rotated but not scaled, so its length is in world units whatever the
  // parents' scale.
  set_position(position() + (space == Space::kSelf ? transform_direction(offset) : offset));
}

Vec3 Transform::transform_point(const Vec3& local) const {
  return Vec3(local_to_world() * Vec4(local, 1.0f));
}
Vec3 Transform::inverse_transform_point(const Vec3& world) const {
  return Vec3(world_to_local() * Vec4(world, 1.0f));
}
Vec3 Transform::transform_direction(const Vec3& local) const {
  return rotation() * local;
}
Vec3 Transform::inverse_transform_direction(const Vec3& world) const {
  return glm::inverse(rotation()) * world;
}

void Transform::set_parent(Transform* parent, bool keep_world_pose) {
  if (parent == parent_) return;
  // Starts at the new parent itself, so parenting a transform to itself is refused as well.
  for (Transform* t = parent; t; t = t->parent_) {
    if (t == this) return;  // would make a cycle
  }
  GameObject& self = game_object();
  // The world pose must be read before detaching, because it is computed through the old parent_.
  const Vec3 world_position = position();
  const Quat world_rotation = rotation();
  const Vec3 world_scale = lossy_scale();
  Engine& engine = self.engine();
  engine.detach_from_parent(self);
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
    self.scene_ = parent->game_object().scene_;
  } else {
    Scene* scene = self.scene_ ? self.scene_ : &engine.active_scene();
    scene->roots.push_back(&self);
  }
  if (keep_world_pose) {
    // These setters convert through parent_, which already points at the new parent.
    set_position(world_position);
    set_rotation(world_rotation);
    // Divides by the parent's size and puts its sign back: world scale 6 under a parent of -2
    // gives -3, and -3 times -2 is 6 again. The 1e-6 floor avoids dividing by zero.
    const Vec3 parent_scale = parent ? parent->lossy_scale() : Vec3(1.0f);
    local_scale_ =
        world_scale / glm::max(glm::abs(parent_scale), Vec3(1e-6f)) * glm::sign(parent_scale);
  }
  // Needed even without keep_world_pose, since the same local pose under another parent is a
  // different world pose.
  touched();
  engine.mark_order_dirty();
  if (!engine.activation_suspended()) engine.refresh_activation(self);
}

Transform& Transform::child(int index) const {
  if (index < 0 || index >= child_count()) {
    throw IndexOutOfRange("child index " + std::to_string(index) + " is outside the " +
                          std::to_string(child_count()) + " children of " + game_object().name());
  }
  return *children_[static_cast<size_t>(index)];
}

int Transform::sibling_index() const {
  if (parent_) {
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
  }
  const auto& roots = game_object().scene_->roots;
  auto it = std::find(roots.begin(), roots.end(), &game_object());
  return static_cast<int>(it - roots.begin());
}

void Transform::set_sibling_index(int index) {
  auto move = [index](auto& list, auto* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the erase, so the index is the final position: moving A to 2 in [A, B, C]
    // gives [B, C, A], and a larger index also puts it last.
    const auto clamped = std::clamp<long>(index, 0, static_cast<long>(list.size()));
    list.insert(list.begin() + clamped, item);
  };
  if (parent_) {
    move(parent_->children_, this);
  } else if (game_object().scene_) {
    move(game_object().scene_->roots, &game_object());
  }
  game_object().engine().mark_order_dirty();
}

Transform* Transform::find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Skips empty parts, so "/a//b" finds the same as "a/b", and an empty path returns this
    // transform.
    if (name.empty()) continue;
    const Transform* next = nullptr;
    // Among children with the same name the first in sibling order is taken, and the search does
    // not go back to try another if the rest of the path fails.
    for (Transform* child : current->children_) {
      if (child->game_object().name() == name) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

bool Transform::is_child_of(const Transform& ancestor) const {
  // Starts at this transform, so it counts as a child of itself.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

}  // namespace gallows
