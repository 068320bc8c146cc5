#pragma once

namespace gallows::front {

// Lit primitive meshes: Lambert shading from an ambient term and up to kMaxLights lights.
// Faces are lit from whichever side the camera sees, so quads and planes read the same
// from both sides.
inline constexpr int kMaxLights = 8;

inline constexpr const char* kLitVertex = R"(
uniform mat4 u_model;
uniform mat4 u_view_projection;
uniform mat3 u_normal_matrix;
in vec3 a_position;
in vec3 a_normal;
out vec3 v_world;
out vec3 v_normal;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_normal = u_normal_matrix * a_normal;
  gl_Position = u_view_projection * world;
}
)";

inline constexpr const char* kLitFragment = R"(
const int kMaxLights = 8;
uniform vec4 u_color;
uniform vec3 u_ambient;
uniform int u_light_count;
// xyz: position (point, spot) or the direction towards the light (directional, w = 0)
uniform vec4 u_light_position[kMaxLights];
uniform vec3 u_light_color[kMaxLights];
// xyz: direction the spot shines in; w: cosine of its half angle (-2 for no cone)
uniform vec4 u_light_spot[kMaxLights];
uniform float u_light_range[kMaxLights];
in vec3 v_world;
in vec3 v_normal;
out vec4 frag_color;
void main() {
  vec3 n = normalize(v_normal);
  if (!gl_FrontFacing) n = -n;
  vec3 light = u_ambient;
  for (int i = 0; i < u_light_count; ++i) {
    vec3 to_light;
    float fade = 1.0;
    if (u_light_position[i].w == 0.0) {
      to_light = u_light_position[i].xyz;
    } else {
      vec3 d = u_light_position[i].xyz - v_world;
      float distance = length(d);
      to_light = d / max(distance, 1e-4);
      float reach = clamp(1.0 - distance / max(u_light_range[i], 1e-4), 0.0, 1.0);
      fade = reach * reach;
      if (u_light_spot[i].w > -1.5) {
        float c = dot(-to_light, u_light_spot[i].xyz);
        fade *= smoothstep(u_light_spot[i].w, u_light_spot[i].w + 0.05, c);
      }
    }
    light += u_light_color[i] * max(dot(n, to_light), 0.0) * fade;
  }
  frag_color = vec4(u_color.rgb * light, u_color.a);
}
)";

// Everything flat: interface quads, text, sprites, lines and particles, coloured per vertex
// and multiplied by a texture (a white one when untextured; font atlases are white with
// coverage in alpha).
inline constexpr const char* kFlatVertex = R"(
uniform mat4 u_matrix;
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_matrix * vec4(a_position, 1.0);
}
)";

inline constexpr const char* kFlatFragment = R"(
uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_color;
out vec4 frag_color;
void main() {
  frag_color = v_color * texture(u_texture, v_uv);
}
)";

}  // namespace gallows::front
