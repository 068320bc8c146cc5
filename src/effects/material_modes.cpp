/*
 * Sets the blend factors, depth writing, shader keywords and queue that together make a material
 * opaque or see-through, and lowers its alpha step by step. These settings belong together, so a
 * caller switches to fade mode before it starts stepping the alpha; in opaque mode the blend
 * ignores alpha.
 */
#include "effects/material_modes.h"

namespace game::effects {

namespace {

constexpr int kBlendOne = 1, kBlendZero = 0, kBlendSrcAlpha = 5, kBlendOneMinusSrcAlpha = 10;
constexpr int kTransparentQueue = 3000;
constexpr float kFadeMode = 2;

}  // namespace

void set_opaque_mode(gallows::Material& material) {
  material.set_override_tag("RenderType", "");
  material.set_int("_SrcBlend", kBlendOne);
  material.set_int("_DstBlend", kBlendZero);
  material.set_int("_ZWrite", 1);
  material.disable_keyword("_ALPHATEST_ON");
  material.disable_keyword("_ALPHABLEND_ON");
  material.disable_keyword("_ALPHAPREMULTIPLY_ON");
  material.set_render_queue(-1);
}

void set_fade_mode(gallows::Material& material) {
  material.set_float("_Mode", kFadeMode);
  // The material's colour counts by its alpha and the background by the rest: at alpha 0.25 a
  // quarter comes from the material and three quarters from behind it.
  material.set_int("_SrcBlend", kBlendSrcAlpha);
  material.set_int("_DstBlend", kBlendOneMinusSrcAlpha);
  material.set_int("_ZWrite", 0);
  material.disable_keyword("_ALPHATEST_ON");
  material.enable_keyword("_ALPHABLEND_ON");
  material.disable_keyword("_ALPHAPREMULTIPLY_ON");
  material.set_render_queue(kTransparentQueue);
}

void fade_step(gallows::Material& material, float step) {
  gallows::Color color = material.color();
  // The test comes before the subtraction, so 0.05 with a step of 0.1 becomes -0.05 and then stays
  // there.
  if (color.a < 0) return;
  color.a -= step;
  material.set_color(color);
}

}  // namespace game::effects
