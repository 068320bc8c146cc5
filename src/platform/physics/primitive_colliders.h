#pragma once

#include "platform/physics/collider.h"

namespace gallows {

class BoxCollider : public Collider {
 public:
  ShapeSpec shape_spec() const override { return {ShapeSpec::Kind::kBox, size_}; }
  const Vec3& size() const { return size_; }
  void set_size(const Vec3& size) {
    size_ = size;
    shape_changed();
  }

 private:
  Vec3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
 public:
  ShapeSpec shape_spec() const override { return {ShapeSpec::Kind::kSphere, {radius_, 0, 0}}; }
  float radius() const { return radius_; }
  void set_radius(float radius) {
    radius_ = radius;
    shape_changed();
  }

 private:
  float radius_ = 0.5f;
};

// A capsule along one of the object's axes: 0 = X, 1 = Y, 2 = Z. Its height includes the caps.
class CapsuleCollider : public Collider {
 public:
  ShapeSpec shape_spec() const override {
    return {ShapeSpec::Kind::kCapsule, {radius_, height_, static_cast<float>(direction_)}};
  }
  float radius() const { return radius_; }
  void set_radius(float radius) {
    radius_ = radius;
    shape_changed();
  }
  float height() const { return height_; }
  void set_height(float height) {
    height_ = height;
    shape_changed();
  }
  int direction() const { return direction_; }
  void set_direction(int axis) {
    direction_ = axis;
    shape_changed();
  }

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

// A fixed surface of triangles (a mesh made at run time, such as a wall with a hole cut
// through it). It collides and answers ray casts like the primitives, for scenery that
// does not move on a body of its own.
class MeshCollider : public Collider {
 public:
  ShapeSpec shape_spec() const override {
    return {ShapeSpec::Kind::kTriangles, {1, 1, 1}, triangles_};
  }
  const std::shared_ptr<const std::vector<Vec3>>& triangles() const { return triangles_; }
  void set_triangles(std::shared_ptr<const std::vector<Vec3>> corners) {
    triangles_ = std::move(corners);
    shape_changed();
  }

 private:
  std::shared_ptr<const std::vector<Vec3>> triangles_;
};

}  // namespace gallows
