/*
 * Creates and holds the GL objects that frames are drawn with. The constructor makes the depth and
 * flat programs, the primitive meshes in both details and a white texture, while lit programs and
 * run-time meshes are made on first request and then reused. A lit program's options serve twice:
 * they pick its slot in a flat array and become the defines it is compiled with. Every request may
 * therefore compile or upload, and needs the context to be current.
 */
#include "app/front/render/gpu_resources.h"

#include <algorithm>
#include <string>

#include "app/front/render/primitive_shapes.h"
#include "app/front/render/shader_sources.h"

namespace gallows::front {

namespace {

LitUniforms uniforms_of(const ShaderProgram& lit) {
  return {lit.uniform("u_model"),   lit.uniform("u_normal_matrix"), lit.uniform("u_color"),
          lit.uniform("u_pattern"), lit.uniform("u_pattern_scale"), lit.uniform("u_emission")};
}

void build_lit(LitProgram& made, const std::string& label, const char* vertex,
               const std::string& fragment) {
  made.program.build(label.c_str(), vertex, fragment.c_str(),
                     {{kPosition, "a_position"}, {kNormal, "a_normal"}});
  made.uniforms = uniforms_of(made.program);
  // Set last, so a build that throws leaves the slot unbuilt and the next request tries again.
  made.built = true;
}

}  // namespace

// Software GL runs both sides of a choice and every pass of a loop with a uniform count for
// every pixel, so an unused shadow lookup, lamp slot or pattern would cost as much as a used
// one: each kind of pass gets its own program, compiled the first time a pass of that kind
// draws.
const LitProgram& GpuResources::lit_for(bool sun_shadows, int lamp_slots, int pattern) {
  lamp_slots = std::clamp(lamp_slots, 0, kMaxLamps);
  // The slot is a mixed-radix number: shadows choose the half, the pattern the row and the lamp
  // count the column. A row has kMaxLamps + 1 entries because zero lamps is a valid count. Pattern
  // 0 with one lamp and no shadows lands at 1 * (kMaxLamps + 1) + 1.
  pattern = pattern == kAnyPattern ? kAnyPattern : program_pattern(pattern);
  // Any pattern first, then one per pattern.
  LitProgram& made = lit_programs[static_cast<size_t>(
      ((sun_shadows ? kLastPattern + 2 : 0) + pattern + 1) * (kMaxLamps + 1) + lamp_slots)];
  if (!made.built) {
    // The defines come ahead of the shader text because the preprocessor applies them only to what
    // follows.
    const std::string fragment = "#define SUN_SHADOWS " + std::to_string(sun_shadows ? 1 : 0) +
                                 "\n#define LAMP_SLOTS " + std::to_string(lamp_slots) +
                                 "\n#define PATTERN " + std::to_string(pattern) + "\n" +
                                 kLitFragment + kSurfacePattern + kLitFragmentMain;
    const std::string label = "lit, " + std::to_string(lamp_slots) + " lamps" +
                              (sun_shadows ? ", sun shadows" : "") +
                              (pattern == kAnyPattern ? std::string(", any pattern")
                                                      : ", pattern " + std::to_string(pattern));
    build_lit(made, label, kLitVertex, fragment);
  }
  return made;
}

// Works like lit_for, but the halves separate spot from all-round lamps, and there is no row for
// any pattern, so the pattern is used as the row without adding one. A change to this formula must
// be matched by the size of low_lit_programs.
const LitProgram& GpuResources::low_lit_for(int lamp_slots, int pattern, bool spots) {
  lamp_slots = std::clamp(lamp_slots, 0, kMaxLamps);
  pattern = program_pattern(pattern);
  LitProgram& made = low_lit_programs[static_cast<size_t>(
      ((spots ? kLastPattern + 1 : 0) + pattern) * (kMaxLamps + 1) + lamp_slots)];
  if (!made.built) {
    const std::string fragment = "#define LAMP_SLOTS " + std::to_string(lamp_slots) +
                                 "\n#define PATTERN " + std::to_string(pattern) +
                                 "\n#define SPOT_LAMPS " + (spots ? "1" : "0") + "\n" +
                                 kLowLitFragment + kSurfacePattern + kLowLitFragmentMain;
    const std::string label = "low lit, " + std::to_string(lamp_slots) + " lamps" +
                              (spots ? " (spots)" : "") + ", pattern " + std::to_string(pattern);
    build_lit(made, label, kLowLitVertex, fragment);
  }
  return made;
}

GpuResources::GpuResources() {
  depth.build("depth", kDepthVertex, kDepthFragment, {{kPosition, "a_position"}});
  flat.build("flat", kFlatVertex, kFlatFragment,
             {{kPosition, "a_position"}, {kTexCoord, "a_uv"}, {kColor, "a_color"}});
  // index() puts the coarse shapes kPrimitiveCount places after the fine ones, so both loops
  // together fill each array completely.
  for (const ShapeDetail detail : {ShapeDetail::kFine, ShapeDetail::kCoarse}) {
    for (int i = 0; i < kPrimitiveCount; ++i) {
      const auto kind = static_cast<PrimitiveMesh>(i);
      const Shape shape = make_shape(kind, detail);
      meshes[index(kind, detail)].upload(shape.vertices, shape.indices);
      triangle_counts[index(kind, detail)] = static_cast<int>(shape.indices.size() / 3);
    }
  }
  const unsigned char white[4] = {255, 255, 255, 255};
  gl::GenTextures(1, &white_texture);
  gl::BindTexture(GL_TEXTURE_2D, white_texture);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter expects mipmaps. This texture has a single level, so without this
  // setting it would be incomplete and could not be sampled properly.
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

const StaticMesh& GpuResources::mesh_of(const MeshRenderer& renderer, ShapeDetail detail) const {
  const RuntimeMesh* made = renderer.runtime_mesh.get();
  if (!made) return mesh(renderer.mesh, detail);
  // The id is the only key: once uploaded, a mesh is not read again, so changed positions under
  // the same id would not show.
  std::unique_ptr<StaticMesh>& uploaded = runtime_meshes[made->id];
  if (!uploaded) {
    std::vector<MeshVertex> vertices(made->positions.size());
    std::vector<uint32_t> indices(made->positions.size());
    // Run-time meshes share no vertices, so the indices simply count 0, 1, 2 and so on. There must
    // be a normal for each position, since both are read with the same index.
    for (size_t i = 0; i < vertices.size(); ++i) {
      const Vec3& p = made->positions[i];
      const Vec3& n = made->normals[i];
      vertices[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}};
      indices[i] = static_cast<uint32_t>(i);
    }
    uploaded = std::make_unique<StaticMesh>();
    uploaded->upload(vertices, indices);
  }
  return *uploaded;
}

GpuResources::~GpuResources() {
  // Without loaded entry points there is no delete function to call, so the texture name is left
  // alone.
  if (white_texture != 0 && gl::loaded()) gl::DeleteTextures(1, &white_texture);
}

}  // namespace gallows::front
