/*
 * Works out how many pixels one canvas unit takes and fits the canvas transform to the screen with
 * it. Enabling hands the canvas to the UI system; disabling or destroying it withdraws it through
 * ui_, which stays null until it is registered.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/data/type_builder.h"
#include "platform/ui/ui_system.h"

namespace gallows {

float Canvas::scale_for(Vec2 screen) const {
  if (scale_mode == CanvasScaleMode::kConstantPixelSize)
    return scale_factor > 0 ? scale_factor : 1.0f;
  // A degenerate screen (a minimised window) or reference keeps one pixel per unit rather
  // than dividing by zero.
  if (!(screen.x > 0 && screen.y > 0 && reference_resolution.x > 0 && reference_resolution.y > 0))
    return 1.0f;
  const float match = std::clamp(match_width_or_height, 0.0f, 1.0f);
  const float log_width = std::log2(screen.x / reference_resolution.x);
  const float log_height = std::log2(screen.y / reference_resolution.y);
  // Blends the exponents, not the ratios: 3840x1080 against 1920x1080 gives logs 1 and 0, so match
  // 0.5 yields 2^0.5, about 1.41.
  return std::exp2(log_width + (log_height - log_width) * match);
}

LayoutFrame Canvas::cover_screen(Vec2 screen) {
  const float scale = scale_for(screen);
  Transform& t = transform();
  const Vec3 centre{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
  if (t.position() != centre) t.set_position(centre);
  const Vec3 unit{scale, scale, scale};
  if (t.local_scale() != unit) t.set_local_scale(unit);
  // The frame is in canvas units: 3840x2160 at scale 2 gives 1920x1080. scale_for replaces a
  // scale_factor of zero or less with 1, so that setting cannot cause a division by zero here.
  return {screen / scale, {0.5f, 0.5f}};
}

Canvas::~Canvas() {
  if (ui_) ui_->remove_canvas(*this);
}

void Canvas::on_enable() {
  if (UiSystem* ui = game_object().engine().subsystem<UiSystem>()) ui->add_canvas(*this);
}

void Canvas::on_disable() {
  if (ui_) ui_->remove_canvas(*this);
}

GALLOWS_REGISTER(Canvas) {
  type.field("scaleMode", &Canvas::scale_mode)
      .field("referenceResolution", &Canvas::reference_resolution)
      .field("matchWidthOrHeight", &Canvas::match_width_or_height)
      .field("scaleFactor", &Canvas::scale_factor)
      .field("sortingOrder", &Canvas::sorting_order);
}

}  // namespace gallows
