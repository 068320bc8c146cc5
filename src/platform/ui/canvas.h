#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/screen_rect.h"

namespace gallows {

class UiSystem;

template <class E>
struct EnumNames;

enum class CanvasScaleMode { kConstantPixelSize, kScaleWithScreenSize };
template <>
struct EnumNames<CanvasScaleMode> {
  static inline const std::vector<std::string> names{"ConstantPixelSize", "ScaleWithScreenSize"};
};

// The root of a user interface drawn over the whole screen. Its elements are laid out in
// canvas units; `scale_for` pixels make one unit. With ScaleWithScreenSize the unit follows
// the screen: matchWidthOrHeight 0 keeps the reference width across the screen, 1 the
// reference height, values between blend the two (on a logarithmic scale, so that a
// screen twice as wide and half as high keeps the reference size at 0.5).
//
// The canvas keeps its transform at the centre of the screen, scaled by the unit, so the
// world position of any element below it is its pivot in screen pixels.
class Canvas : public Component {
 public:
  ~Canvas() override;
  CanvasScaleMode scale_mode = CanvasScaleMode::kScaleWithScreenSize;
  Vec2 reference_resolution{1920, 1080};
  float match_width_or_height = 0;
  float scale_factor = 1;  // pixels per unit with ConstantPixelSize
  // Canvases draw in ascending order, ties in hierarchy order; later ones are on top.
  int sorting_order = 0;

  float scale_for(Vec2 screen) const;
  // Places the canvas over a screen of that size; the frame its children are laid out in.
  LayoutFrame cover_screen(Vec2 screen);

  // The UI system lays out and draws the canvases enabled on active objects.
  void on_enable() override;
  void on_disable() override;

 private:
  friend class UiSystem;
  UiSystem* ui_ = nullptr;  // the system it is registered with
};

}  // namespace gallows
