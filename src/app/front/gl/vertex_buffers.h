#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/front/gl/gl_api.h"

namespace gallows::front {

// Attribute numbers shared by every program and vertex layout.
enum Attribute : GLuint { kPosition = 0, kNormal = 1, kTexCoord = 2, kColor = 3 };

// A vertex of the lit meshes.
struct MeshVertex {
  float position[3];
  float normal[3];
};

// A vertex of everything drawn flat: interface quads, text, sprites, lines, particles.
struct FlatVertex {
  float position[3];
  float uv[2];
  uint8_t color[4];
};

// An indexed mesh uploaded once.
class StaticMesh {
 public:
  StaticMesh() = default;
  ~StaticMesh();
  StaticMesh(const StaticMesh&) = delete;
  StaticMesh& operator=(const StaticMesh&) = delete;

  void upload(const std::vector<MeshVertex>& vertices, const std::vector<uint32_t>& indices);
  void draw() const;

 private:
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLsizei index_count_ = 0;
};

// Triangles of flat vertices rebuilt every frame.
class FlatStream {
 public:
  FlatStream() = default;
  ~FlatStream();
  FlatStream(const FlatStream&) = delete;
  FlatStream& operator=(const FlatStream&) = delete;

  // Uploads the triangles and draws them.
  void draw(const std::vector<FlatVertex>& triangles);

 private:
  void create();
  GLuint vao_ = 0, vbo_ = 0;
  size_t capacity_ = 0;
};

}  // namespace gallows::front
