#pragma once

namespace gallows::front {

// Lit meshes: Lambert shading from an ambient term, one sun (a directional light, which
// may cast shadows from a shadow map) and up to kMaxLamps point and spot lamps. Surfaces may carry
// a pattern drawn from their world position (concrete, tiles, brick, grass, metal, planks, gravel),
// so the world needs no pictures; linear fog fades them into the sky with distance. Faces are lit
// from whichever side the camera sees, so quads and planes read the same from both sides.
inline constexpr int kMaxLamps = 3;
// The surface patterns a program can be built for alone, and the choice of one at run time.
inline constexpr int kLastPattern = 7;
inline constexpr int kAnyPattern = -1;
// The program that draws a look's pattern alone: plain, the six named ones, and gravel for
// every other number (as the shared program draws them).
constexpr int program_pattern(int pattern) {
  return pattern >= 0 && pattern < kLastPattern ? pattern : kLastPattern;
}

inline constexpr const char* kLitVertex = R"(
uniform mat4 u_model;
uniform mat4 u_view_projection;
uniform mat3 u_normal_matrix;
uniform mat4 u_shadow_matrix;
in vec3 a_position;
in vec3 a_normal;
out vec3 v_world;
out vec3 v_normal;
out vec4 v_shadow;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_normal = u_normal_matrix * a_normal;
  v_shadow = u_shadow_matrix * world;
  gl_Position = u_view_projection * world;
}
)";

// The lit fragment stage is kLitFragment, kSurfacePattern and kLitFragmentMain, compiled with
// SUN_SHADOWS (0 or 1), LAMP_SLOTS (0 to kMaxLamps) and PATTERN (kAnyPattern or 0 to
// kLastPattern) defined in front, once for each kind of pass that uses it.
inline constexpr const char* kLitFragment = R"(
const int kMaxLamps = 3;
uniform vec4 u_color;
uniform vec3 u_ambient;
// The direction towards the sun and its colour (black for none).
uniform vec3 u_sun_direction;
uniform vec3 u_sun_color;
// Lamps: position and 1 / range; colour (black for an unused slot); the direction a spot
// shines in and the cosine of its half angle (-2 for a lamp that shines all round). A fixed
// count with no branches: software GL shades a loop it can unroll far faster.
uniform vec4 u_lamp_position[kMaxLamps];
uniform vec3 u_lamp_color[kMaxLamps];
uniform vec4 u_lamp_spot[kMaxLamps];
uniform float u_emission;
// Whether the sun's shadow map is bound (1) or not (0).
uniform int u_shadow_light;
uniform sampler2DShadow u_shadow_map;
uniform vec3 u_eye;
uniform vec4 u_fog_color;
// start and end distance of the fog; an end of 0 means no fog
uniform vec2 u_fog_range;
in vec3 v_world;
in vec3 v_normal;
in vec4 v_shadow;
out vec4 frag_color;

)";

// The surface patterns, shared by the lit programs' fragment stages (which declare
// u_pattern and u_pattern_scale).
inline constexpr const char* kSurfacePattern = R"(
uniform int u_pattern;
uniform float u_pattern_scale;
// A cheap hash (no trigonometry: software GL runs this for every pixel).
float hash(vec2 p) {
  vec3 q = fract(vec3(p.xyx) * 0.1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}
float noise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), f.x),
             mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), f.x), f.y);
}

// The noise each pattern reads: its frequency along the surface (a then b, so the products
// round as they always have), and whether the pattern has any (0 skips nothing: the noise is
// evaluated once for every pixel whatever the pattern, because software GL runs every side
// of a choice, and one shared evaluation costs a quarter of one per pattern).
const vec2 kNoiseA[8] = vec2[8](vec2(1.0), vec2(2.5), vec2(1.0), vec2(1.0), vec2(1.3), vec2(1.0),
                                vec2(3.0, 0.4), vec2(7.0));
const float kNoiseB[8] = float[8](1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 4.0, 1.0);

// The surface coordinates a pattern is drawn in: the two world axes across the face.
vec2 pattern_uv(vec3 world, vec3 n) {
  vec3 a = abs(n);
  return a.y > a.x && a.y > a.z ? world.xz : (a.x > a.z ? world.zy : world.xy);
}
float grain_of(vec2 uv, int k) {
  vec2 na = kNoiseA[k];
  return noise(vec2(uv.x * na.x, uv.y * na.y) * kNoiseB[k]);
}

// Each pattern's brightness at a point, from its surface coordinates, the pattern's scale
// and the noise read for it.
float concrete(float grain_noise) {
  return 0.86 + 0.16 * grain_noise;
}
float tiles(vec2 uv, float s) {
  vec2 g = fract(uv / s);
  float joint = max(step(g.x, 0.035), step(g.y, 0.035));
  return (0.94 + 0.08 * hash(floor(uv / s))) * (1.0 - 0.32 * joint);
}
float brick(vec2 uv, float s) {
  float row = floor(uv.y / (s * 0.5));
  float x = uv.x / s + 0.5 * mod(row, 2.0);
  vec2 g = vec2(fract(x), fract(uv.y / (s * 0.5)));
  float mortar = max(step(g.x, 0.05), step(g.y, 0.1));
  float brick = 0.85 + 0.2 * hash(vec2(floor(x), row));
  return mix(brick, 1.35, mortar);
}
float grass(float grain_noise) {
  return 0.78 + 0.3 * grain_noise;
}
float metal_panels(vec2 uv, float s) {
  float seam = step(fract(uv.x / s), 0.06);
  return 1.0 - 0.18 * seam;
}
float planks(vec2 uv, float s, float grain_noise) {
  float seam = step(fract(uv.x / s), 0.06);
  float grain = 0.9 + 0.12 * grain_noise;
  return grain * (1.0 - 0.3 * seam);
}
float gravel(float grain_noise) {
  return 0.8 + 0.3 * grain_noise;
}

// How bright the pattern is at a point of the surface (1 leaves the colour as it is).
// PATTERN -1 reads the pattern from u_pattern; 0 to 7 is a program for that pattern alone,
// which leaves out the others' work (and, for the patterns without grain, the noise).
float pattern(vec3 world, vec3 n) {
#if PATTERN < 0
  if (u_pattern == 0) return 1.0;
  vec2 uv = pattern_uv(world, n);
  float s = u_pattern_scale;
  float grain_noise = grain_of(uv, clamp(u_pattern, 0, 7));
  if (u_pattern == 1) {
    return concrete(grain_noise);
  } else if (u_pattern == 2) {
    return tiles(uv, s);
  } else if (u_pattern == 3) {
    return brick(uv, s);
  } else if (u_pattern == 4) {
    return grass(grain_noise);
  } else if (u_pattern == 5) {
    return metal_panels(uv, s);
  } else if (u_pattern == 6) {
    return planks(uv, s, grain_noise);
  }
  return gravel(grain_noise);
#elif PATTERN == 0
  return 1.0;
#else
  vec2 uv = pattern_uv(world, n);
  float s = u_pattern_scale;
#if PATTERN == 1
  return concrete(grain_of(uv, 1));
#elif PATTERN == 2
  return tiles(uv, s);
#elif PATTERN == 3
  return brick(uv, s);
#elif PATTERN == 4
  return grass(grain_of(uv, 4));
#elif PATTERN == 5
  return metal_panels(uv, s);
#elif PATTERN == 6
  return planks(uv, s, grain_of(uv, 6));
#else
  return gravel(grain_of(uv, clamp(u_pattern, 0, 7)));
#endif
#endif
}

)";

inline constexpr const char* kLitFragmentMain = R"(
float lit_fraction() {
  vec3 p = v_shadow.xyz / v_shadow.w;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  // One linear-filtered compare: the texture unit blends the four nearest results.
  return texture(u_shadow_map, p);
}

void main() {
  // Sampled here, outside the loop: a texture read in control flow that differs between
  // neighbouring pixels has no defined result (software GL returns 0).
#if SUN_SHADOWS
  float sun_lit = u_shadow_light > 0 ? lit_fraction() : 1.0;
#else
  float sun_lit = 1.0;
#endif
  vec3 n = normalize(v_normal);
  // The side the camera sees is lit: turned by the eye's position rather than by the
  // triangle's winding, which a camera's mirrored view turns round.
  if (dot(n, u_eye - v_world) < 0.0) n = -n;
  vec3 light = u_ambient + u_sun_color * max(dot(n, u_sun_direction), 0.0) * sun_lit;
  for (int i = 0; i < LAMP_SLOTS; ++i) {
    vec3 d = u_lamp_position[i].xyz - v_world;
    float distance = length(d);
    vec3 to_lamp = d / max(distance, 1e-4);
    float reach = clamp(1.0 - distance * u_lamp_position[i].w, 0.0, 1.0);
    float cone = smoothstep(u_lamp_spot[i].w, u_lamp_spot[i].w + 0.05,
                            dot(-to_lamp, u_lamp_spot[i].xyz));
    light += u_lamp_color[i] * (max(dot(n, to_lamp), 0.0) * reach * reach * cone);
  }
  vec3 color = u_color.rgb * pattern(v_world, n) * (light + vec3(u_emission));
  if (u_fog_range.y > 0.0) {
    float f = clamp((length(v_world - u_eye) - u_fog_range.x) /
                    max(u_fog_range.y - u_fog_range.x, 1e-3), 0.0, 1.0);
    color = mix(color, u_fog_color.rgb, f);
  }
  frag_color = vec4(color, u_color.a);
}
)";

// The low setting's lit program, for slow phones and software GL: the ambient light, the
// sun and the fog are worked out per vertex (a face is flat, so the sun lights it the same
// and the fog's depth along the view runs straight across it); the lamps stay per pixel, as
// their pools of light fall across faces far larger than they are. The fog goes by depth
// along the view rather than by distance. It draws no shadows.
inline constexpr const char* kLowLitVertex = R"(
uniform mat4 u_model;
uniform mat4 u_view_projection;
uniform mat3 u_normal_matrix;
uniform vec3 u_ambient;
uniform vec3 u_sun_direction;
uniform vec3 u_sun_color;
uniform vec3 u_eye;
// The camera's forward axis, and the fog's start and end along it (an end of 0: no fog).
uniform vec3 u_view_forward;
uniform vec2 u_fog_range;
in vec3 a_position;
in vec3 a_normal;
out vec3 v_world;
out vec3 v_normal;
out vec3 v_light;
out float v_fog;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  vec3 n = normalize(u_normal_matrix * a_normal);
  // The side the camera sees is lit, as in the high setting's program.
  if (dot(n, u_eye - world.xyz) < 0.0) n = -n;
  v_normal = n;
  v_light = u_ambient + u_sun_color * max(dot(n, u_sun_direction), 0.0);
  float depth = dot(world.xyz - u_eye, u_view_forward);
  v_fog = u_fog_range.y > 0.0
              ? (depth - u_fog_range.x) / max(u_fog_range.y - u_fog_range.x, 1e-3)
              : 0.0;
  gl_Position = u_view_projection * world;
}
)";

// The low fragment stage is kLowLitFragment, kSurfacePattern and kLowLitFragmentMain,
// compiled with LAMP_SLOTS (0 to kMaxLamps), PATTERN (0 to kLastPattern) and SPOT_LAMPS (1 when
// a lamp of the pass is a spot, 0 when all shine all round) defined in front.
inline constexpr const char* kLowLitFragment = R"(
const int kMaxLamps = 3;
uniform vec4 u_color;
uniform vec4 u_lamp_position[kMaxLamps];
uniform vec3 u_lamp_color[kMaxLamps];
uniform vec4 u_lamp_spot[kMaxLamps];
uniform float u_emission;
uniform vec4 u_fog_color;
in vec3 v_world;
in vec3 v_normal;
in vec3 v_light;
in float v_fog;
out vec4 frag_color;
)";

inline constexpr const char* kLowLitFragmentMain = R"(
void main() {
  vec3 light = v_light;
  for (int i = 0; i < LAMP_SLOTS; ++i) {
    vec3 d = u_lamp_position[i].xyz - v_world;
    float square = max(dot(d, d), 1e-8);
    float inverse = inversesqrt(square);
    vec3 to_lamp = d * inverse;
    float reach = clamp(1.0 - square * inverse * u_lamp_position[i].w, 0.0, 1.0);
#if SPOT_LAMPS
    float cone = smoothstep(u_lamp_spot[i].w, u_lamp_spot[i].w + 0.05,
                            dot(-to_lamp, u_lamp_spot[i].xyz));
#else
    // A lamp shining all round has a cone of -2: the whole sphere.
    float cone = 1.0;
#endif
    light += u_lamp_color[i] * (max(dot(v_normal, to_lamp), 0.0) * reach * reach * cone);
  }
  vec3 color = u_color.rgb * pattern(v_world, v_normal) * (light + vec3(u_emission));
  frag_color = vec4(mix(color, u_fog_color.rgb, clamp(v_fog, 0.0, 1.0)), u_color.a);
}
)";

// Depth only, for the shadow map.
inline constexpr const char* kDepthVertex = R"(
uniform mat4 u_model;
uniform mat4 u_view_projection;
in vec3 a_position;
void main() {
  gl_Position = u_view_projection * (u_model * vec4(a_position, 1.0));
}
)";

inline constexpr const char* kDepthFragment = R"(
out vec4 frag_color;
void main() {
  frag_color = vec4(1.0);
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
