/*
 * Holds vertex data in GL buffers and draws it as triangles. StaticMesh keeps an indexed mesh
 * between frames, while FlatStream refills one growing buffer at each draw. Both create their GL
 * objects on first use, so they can be constructed before a context exists. The caller has the
 * shader program in use before drawing.
 */
#include "app/front/gl/vertex_buffers.h"

#include <cstddef>

namespace gallows::front {
namespace {

// With a buffer bound, OpenGL reads the attribute pointer as a byte offset into it.
const void* offset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

}  // namespace

StaticMesh::~StaticMesh() {
  if (!gl::loaded()) return;
  if (ibo_) gl::DeleteBuffers(1, &ibo_);
  if (vbo_) gl::DeleteBuffers(1, &vbo_);
  if (vao_) gl::DeleteVertexArrays(1, &vao_);
}

void StaticMesh::upload(const std::vector<MeshVertex>& vertices,
                        const std::vector<uint32_t>& indices) {
  // A second upload reuses the same objects and replaces their contents.
  if (!vao_) {
    gl::GenVertexArrays(1, &vao_);
    gl::GenBuffers(1, &vbo_);
    gl::GenBuffers(1, &ibo_);
  }
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
  // The vertex array records this binding, so it must be bound first; draw() then needs only the
  // vertex array.
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
  gl::EnableVertexAttribArray(kPosition);
  gl::VertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          offset(offsetof(MeshVertex, position)));
  gl::EnableVertexAttribArray(kNormal);
  gl::VertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          offset(offsetof(MeshVertex, normal)));
  // Unbound so that a later index buffer binding does not change this mesh.
  gl::BindVertexArray(0);
  index_count_ = static_cast<GLsizei>(indices.size());
}

void StaticMesh::draw() const {
  if (!vao_) return;
  gl::BindVertexArray(vao_);
  gl::DrawElements(GL_TRIANGLES, index_count_, GL_UNSIGNED_INT, nullptr);
}

FlatStream::~FlatStream() {
  if (!gl::loaded()) return;
  if (vbo_) gl::DeleteBuffers(1, &vbo_);
  if (vao_) gl::DeleteVertexArrays(1, &vao_);
}

// The vertex array remembers the buffer and layout, so this is done once.
void FlatStream::create() {
  gl::GenVertexArrays(1, &vao_);
  gl::GenBuffers(1, &vbo_);
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl::EnableVertexAttribArray(kPosition);
  gl::VertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(FlatVertex),
                          offset(offsetof(FlatVertex, position)));
  gl::EnableVertexAttribArray(kTexCoord);
  gl::VertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(FlatVertex),
                          offset(offsetof(FlatVertex, uv)));
  gl::EnableVertexAttribArray(kColor);
  // Normalized: a colour byte of 255 reaches the shader as 1.0.
  gl::VertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(FlatVertex),
                          offset(offsetof(FlatVertex, color)));
}

void FlatStream::draw(const std::vector<FlatVertex>& triangles) {
  if (triangles.empty()) return;
  if (!vao_) create();
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
  const size_t bytes = triangles.size() * sizeof(FlatVertex);
  // 100 vertices of 24 bytes need 2400 bytes and reserve 3600, enough for 150 before the next
  // reallocation.
  if (bytes > capacity_) {
    // Grow in steps so a frame a little larger than the last does not reallocate.
    capacity_ = bytes * 3 / 2;
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  }
  // Only the part in use is written and drawn; whatever lies beyond it is left over from earlier
  // frames.
  gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), triangles.data());
  gl::DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
}

}  // namespace gallows::front
