#pragma once

#include <array>
#include <memory>

#include "app/front/gl/shader_program.h"
#include "app/front/gl/vertex_buffers.h"
#include "platform/render/renderer.h"

namespace gallows::front {

inline constexpr int kPrimitiveCount = static_cast<int>(PrimitiveMesh::kQuad) + 1;

// What every frame draws with, made once per GL context.
struct GpuResources {
  // Needs a current context with the entry points loaded; throws std::runtime_error when a
  // program does not build.
  GpuResources();
  ~GpuResources();
  GpuResources(const GpuResources&) = delete;
  GpuResources& operator=(const GpuResources&) = delete;

  const StaticMesh& mesh(PrimitiveMesh kind) const { return meshes[static_cast<size_t>(kind)]; }

  ShaderProgram lit;
  ShaderProgram flat;
  std::array<StaticMesh, kPrimitiveCount> meshes;
  FlatStream stream;
  GLuint white_texture = 0;
};

}  // namespace gallows::front
