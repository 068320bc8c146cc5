/*
 * Holds one setting for the whole process, which stays high until it is set.
 */
#include "app/front/render/render_quality.h"

namespace gallows::front {
namespace {

RenderQuality g_quality = RenderQuality::kHigh;

}  // namespace

void set_render_quality(RenderQuality quality) {
  g_quality = quality;
}

RenderQuality render_quality() {
  return g_quality;
}

}  // namespace gallows::front
