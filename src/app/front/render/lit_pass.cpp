/*
 * Selects the lit program for each draw and gives it the values shared by the whole camera pass.
 * Those values are uploaded once per program, on its first use in the pass, and a repeated program
 * is not bound again. The pass keeps a reference to its PassLighting, which must outlive it and
 * stay unchanged while it draws.
 */
#include "app/front/render/lit_pass.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"

namespace gallows::front {
namespace {

constexpr float kAmbientWithoutLights = 0.55f;

void set_lights(const ShaderProgram& lit, const PassLighting& pass) {
  const Light* sun = pass.sun;
  const std::vector<const Light*>& lamps = *pass.lamps;
  // With lamps but no sun, the sun's colour stays black and so adds no light.
  Vec3 sun_direction(0, 1, 0), sun_color(0);
  Vec3 ambient = pass.ambient;
  if (sun) {
    sun_direction = -sun->transform().forward();
    sun_color = Vec3(sun->color.r, sun->color.g, sun->color.b) * sun->intensity;
  } else if (lamps.empty()) {
    // A light over the camera's shoulder, so an unlit scene still shows its shapes.
    const Transform& t = pass.camera->transform();
    sun_direction = glm::normalize(-t.forward() + t.up() * 0.5f + t.right() * 0.3f);
    sun_color = Vec3(0.6f);
    ambient = Vec3(kAmbientWithoutLights);
  }
  Vec4 position[kMaxLamps];
  Vec3 color[kMaxLamps];
  Vec4 spot[kMaxLamps];
  // Every slot is filled, even unused ones, because the whole arrays are uploaded. Unused slots
  // are black, and lamps past kMaxLamps are ignored. The -2 is below any cosine, so it cannot be
  // mistaken for a real cone; lamps that are not spots keep it.
  for (int i = 0; i < kMaxLamps; ++i) {
    position[i] = Vec4(0, -1e4f, 0, 1);
    color[i] = Vec3(0);
    spot[i] = Vec4(0, 0, 1, -2);
    if (i >= static_cast<int>(lamps.size())) continue;
    const Light& lamp = *lamps[static_cast<size_t>(i)];
    const Color c = lamp.color;
    // The fourth component carries the inverse range, so a range of 10 is sent as 0.1. The lower
    // bound prevents a division by zero.
    position[i] = Vec4(lamp.transform().position(), 1.0f / std::max(lamp.range, 1e-4f));
    color[i] = Vec3(c.r, c.g, c.b) * lamp.intensity;
    if (lamp.kind == LightType::kSpot) {
      // The angle covers the full cone, so 60 degrees is halved to 30 and sent as its cosine,
      // about 0.866.
      const float half = lamp.spot_angle * 0.5f * std::numbers::pi_v<float> / 180.0f;
      spot[i] = Vec4(lamp.transform().forward(), std::cos(half));
    }
  }
  lit.set("u_ambient", ambient);
  lit.set("u_sun_direction", sun_direction);
  lit.set("u_sun_color", sun_color);
  // These calls write to the program currently in use, so it must be bound before set_pass runs.
  gl::Uniform4fv(lit.uniform("u_lamp_position"), kMaxLamps, &position[0].x);
  gl::Uniform3fv(lit.uniform("u_lamp_color"), kMaxLamps, &color[0].x);
  gl::Uniform4fv(lit.uniform("u_lamp_spot"), kMaxLamps, &spot[0].x);
}

void set_pass(const ShaderProgram& lit, const PassLighting& pass) {
  lit.set("u_view_projection", pass.view_projection);
  lit.set("u_eye", pass.eye);
  lit.set("u_view_forward", pass.camera->transform().forward());
  lit.set("u_fog_color", pass.fog_color);
  lit.set("u_fog_range", pass.fog_range);
  set_lights(lit, pass);
  lit.set("u_shadow_light", pass.sun_shadows ? 1 : 0);
  lit.set("u_shadow_matrix", pass.sun_shadows ? pass.shadow_matrix : Mat4(1));
  // This is a texture unit, not a texture name: the shadow map has to be bound to unit 1.
  lit.set("u_shadow_map", 1);
}

}  // namespace

LitPass::LitPass(GpuResources& gpu, const PassLighting& lighting, bool low)
    : gpu_(gpu),
      lighting_(lighting),
      low_(low),
      lamp_slots_(static_cast<int>(lighting.lamps->size())),
      spots_(std::any_of(lighting.lamps->begin(), lighting.lamps->end(),
                         [](const Light* lamp) { return lamp->kind == LightType::kSpot; })) {}

const LitUniforms& LitPass::use(const MaterialLook& look) {
  const int pattern = program_pattern(look.pattern);
  return use(low_ ? gpu_.low_lit_for(lamp_slots_, pattern, spots_)
                  : gpu_.lit_for(lighting_.sun_shadows, lamp_slots_, pattern),
             static_cast<size_t>(pattern));
}

const LitUniforms& LitPass::use(const LitProgram& program, size_t slot) {
  // Only this object's own switches are tracked, so binding another program between two draws of
  // the pass would go unnoticed here.
  if (&program != current_) {
    current_ = &program;
    program.program.use();
    // The pattern alone identifies the program within a pass, since shadows, lamp count, spots and
    // quality are fixed by then.
    if (!prepared_[slot]) {
      set_pass(program.program, lighting_);
      prepared_[slot] = true;
    }
  }
  return program.uniforms;
}

}  // namespace gallows::front
