/*
 * Translates a material's properties into the plain values used for drawing, keeping the defaults
 * for a missing material or main colour.
 */
#include "app/front/render/material_look.h"

#include "platform/render/material.h"

namespace gallows::front {
namespace {

// Rendering modes as materials number them: 0 opaque, 1 cut-out, 2 fade, 3 transparent.
constexpr float kFadeMode = 2;
constexpr int kTransparentQueue = 3000;

}  // namespace

MaterialLook look_of(const Material* material) {
  MaterialLook look;
  if (!material) return look;
  if (material->has_color(Material::kMainColor)) look.color = material->color();
  look.queue = material->render_queue();
  // Any one of these signs is enough: a queue of 3000 blends even if the mode says opaque.
  look.blended = material->get_float("_Mode") >= kFadeMode || look.queue >= kTransparentQueue ||
                 material->get_tag("RenderType") == "Transparent" ||
                 material->is_keyword_enabled("_ALPHABLEND_ON");
  look.pattern = static_cast<int>(material->get_float("_Pattern"));
  // A zero or negative scale falls back to 1.
  const float scale = material->get_float("_PatternScale");
  look.pattern_scale = scale > 0 ? scale : 1;
  look.emission = material->get_float("_Emission");
  return look;
}

}  // namespace gallows::front
