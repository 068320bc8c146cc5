#pragma once

#include <array>
#include <map>
#include <memory>

#include "app/front/gl/shader_program.h"
#include "app/front/gl/vertex_buffers.h"
#include "app/front/render/primitive_shapes.h"
#include "app/front/render/shader_sources.h"
#include "platform/render/renderer.h"

namespace gallows::front {

inline constexpr int kPrimitiveCount = static_cast<int>(PrimitiveMesh::kQuad) + 1;

// Where the lit program's per-draw uniforms are, looked up once.
struct LitUniforms {
  GLint model = -1, normal_matrix = -1, color = -1, pattern = -1, pattern_scale = -1, emission = -1;
};

struct LitProgram {
  ShaderProgram program;
  LitUniforms uniforms;
  bool built = false;
};

// What every frame draws with, made once per GL context.
struct GpuResources {
  // Needs a current context with the entry points loaded; throws std::runtime_error when a
  // program does not build.
  GpuResources();
  ~GpuResources();
  GpuResources(const GpuResources&) = delete;
  GpuResources& operator=(const GpuResources&) = delete;

  const StaticMesh& mesh(PrimitiveMesh kind, ShapeDetail detail = ShapeDetail::kFine) const {
    return meshes[index(kind, detail)];
  }
  // The renderer's run-time mesh if it has one (uploaded on first use), else its primitive
  // in that detail.
  const StaticMesh& mesh_of(const MeshRenderer& renderer,
                            ShapeDetail detail = ShapeDetail::kFine) const;
  int triangles(PrimitiveMesh kind, ShapeDetail detail = ShapeDetail::kFine) const {
    return triangle_counts[index(kind, detail)];
  }

  // The lit program for a pass with or without the sun's shadow map, lighting lamp_slots
  // lamps (0 to kMaxLamps), for the surfaces of one pattern (see program_pattern) or for any
  // (kAnyPattern, read from u_pattern); built on first use. Throws as the constructor does.
  const LitProgram& lit_for(bool sun_shadows, int lamp_slots, int pattern = kAnyPattern);
  // The low setting's lit program for the surfaces of one pattern (see program_pattern),
  // lighting lamp_slots lamps, any of them a spot (spots) or all shining all round; built
  // on first use.
  const LitProgram& low_lit_for(int lamp_slots, int pattern, bool spots);

  std::array<LitProgram, 2 * (kMaxLamps + 1) * (kLastPattern + 2)> lit_programs;
  std::array<LitProgram, 2 * (kMaxLamps + 1) * (kLastPattern + 1)> low_lit_programs;
  ShaderProgram depth;
  ShaderProgram flat;
  // Every primitive fine, then every one coarse.
  std::array<StaticMesh, 2 * kPrimitiveCount> meshes;
  std::array<int, 2 * kPrimitiveCount> triangle_counts{};
  FlatStream stream;
  GLuint white_texture = 0;

 private:
  static size_t index(PrimitiveMesh kind, ShapeDetail detail) {
    return static_cast<size_t>(kind) + (detail == ShapeDetail::kCoarse ? kPrimitiveCount : 0);
  }

 public:
  // Run-time meshes by id; they are few (one per mesh cut) and live as long as the context.
  mutable std::map<uint64_t, std::unique_ptr<StaticMesh>> runtime_meshes;
};

}  // namespace gallows::front
