/*
 * Paints the canvases by walking their objects and queueing shapes and glyphs in a FlatBatch. One
 * CanvasPainter serves the whole pass: its visit drops hidden objects, works out the rectangle and
 * group alpha, and sends enabled images and texts to their draw methods. Rectangles are in screen
 * pixels with y up, and each corner is flipped on its way to the batch. The painter remembers the
 * last image that carried a pictogram, so a label moves aside only if it is visited after its
 * image.
 */
#include "app/front/render/ui_pass.h"

#include "app/front/render/image_fill.h"
#include "app/front/render/text_layout.h"
#include "app/front/render/ui_icons.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_layout.h"

namespace gallows::front {
namespace {

// How a button's graphic is tinted in each state.
constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};
// Differs from the pressed tint only in its halved alpha.
constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

Color times(Color c, const Color& tint) {
  return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

// The product of every enabled canvas group's alpha at or above the object.
float group_alpha(const GameObject& object) {
  // Climbs from the object to the root, so visit needs no alpha handed down from the parent. Two
  // nested groups at 0.5 give 0.25, and no group at all gives 1.
  float alpha = 1;
  for (const Transform* t = &object.transform(); t; t = t->parent())
    for (const CanvasGroup* group : t->game_object().get_components<CanvasGroup>())
      if (group->enabled()) alpha *= group->alpha();
  return alpha;
}

TextPlacement placement_of(TextAnchor anchor) {
  // Relies on the anchors being numbered row by row, three to a row: 5 gives column 2 and row 1,
  // so horizontal 1 and vertical 0.5. The division must stay an integer one.
  const int i = static_cast<int>(anchor);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

// One for the front end: its scratch buffer keeps its size from frame to frame.
IconPainter& icon_painter() {
  static IconPainter painter;
  return painter;
}

// Lives for one draw_canvases call and keeps references to the batch, fonts and pointers, which
// must outlive it.
class CanvasPainter {
 public:
  CanvasPainter(Vec2 screen, FlatBatch& batch, FontSet& fonts, const PointerState& pointers)
      : screen_(screen), batch_(batch), fonts_(fonts), pointers_(pointers) {}

  bool visit(GameObject& object, const LayoutFrame& frame) {
    if (!object.active_in_hierarchy() || object.being_destroyed()) return false;
    const float alpha = group_alpha(object);
    if (alpha <= 0) return false;  // nothing below a transparent group shows
    const ScreenRect rect = screen_rect_of(object.transform(), frame);
    // Components paint in their own order, so an image listed before a text on the same object
    // lies under it and can set the label's box first. Other kinds match neither cast and draw
    // nothing.
    for (const auto& component : object.components()) {
      if (!component->enabled()) continue;
      if (auto* image = dynamic_cast<Image*>(component.get()))
        draw_image(*image, rect, alpha);
      else if (auto* text = dynamic_cast<Text*>(component.get()))
        draw_text(*text, rect, alpha);
    }
    return true;
  }

 private:
  Vec2 down(Vec2 p) const { return {p.x, screen_.y - p.y}; }

  Color tint_of(const GameObject& object, const ScreenRect& rect) const {
    const Button* button = object.get_component<Button>();
    if (!button || !button->enabled()) return Color::white();
    // Tested before the pointers, so a disabled button does not look pressed while a finger rests
    // on it.
    if (!button->is_interactable()) return kDisabledTint;
    for (const Vec2& p : pointers_.held)
      if (rect.contains(p)) return kPressedTint;
    return Color::white();
  }

  void draw_image(const Image& image, const ScreenRect& rect, float alpha) {
    Color color = times(image.color, tint_of(image.game_object(), rect));
    color.a *= alpha;
    // Leaving here also skips the pictogram, so an invisible image does not push its label aside.
    if (color.a <= 0) return;
    // Filled images return before the sprite lookup: only plain ones carry a pictogram.
    if (image.type == ImageType::kFilled) {
      std::vector<Vec2> polygon = fill_polygon(rect, image.fill_method, image.fill_origin,
                                               image.fill_clockwise, image.fill_amount());
      for (Vec2& p : polygon) p = down(p);
      batch_.fan(polygon, color);
      return;
    }
    // With y up the top edge is max.y, so the batch's top-left corner comes from min.x and max.y:
    // on a screen 1080 high, 1000 becomes 80.
    batch_.rect(down({rect.min.x, rect.max.y}), down({rect.max.x, rect.min.y}), color);
    if (const Pictogram* pictogram = pictogram_for(image.sprite))
      draw_icon(*pictogram, image, rect, color);
  }

  // The sprite's pictogram over the image, its label moved off it.
  void draw_icon(const Pictogram& pictogram, const Image& image, const ScreenRect& rect,
                 const Color& color) {
    const IconLayout layout = icon_layout(rect);
    Color ink = ink_over(color);
    // ink_over returns opaque ink; taking the image's alpha makes the pictogram fade with it.
    ink.a = color.a;
    icon_painter().draw(pictogram, down({layout.icon.min.x, layout.icon.max.y}),
                        layout.icon.size().y, ink, color, batch_);
    // There is one slot, so the next image with a pictogram replaces this one.
    icon_owner_ = &image.transform();
    label_box_ = layout.label;
  }

  // A text on an image with a pictogram, or on one of its children, keeps to the label's part.
  ScreenRect text_box(const Text& text, const ScreenRect& rect) const {
    const Transform& t = text.transform();
    // Without the null test, a text that has no parent would match an owner not yet set. Deeper
    // descendants of the image keep their full rectangle.
    if (!icon_owner_ || (&t != icon_owner_ && t.parent() != icon_owner_)) return rect;
    return {glm::max(rect.min, label_box_.min), glm::min(rect.max, label_box_.max)};
  }

  void draw_text(const Text& text, const ScreenRect& full, float alpha) {
    if (text.text.empty()) return;
    const ScreenRect rect = text_box(text, full);
    Color color = text.color;
    color.a *= alpha;
    if (color.a <= 0) return;
    Font* font = fonts_.font(text.font);
    if (!font) return;
    const float scale = ui_scale_of(text.game_object());
    // The face is picked at its final pixel size, so lines are measured and broken at the size
    // they are drawn: 20 at a scale of 1.5 asks for 30.
    const FontFace& face = font->face(static_cast<float>(text.font_size) * scale);
    const Vec2 size = rect.size();
    const auto lines = lay_out_text(face, text.text, size.x, size.y, placement_of(text.alignment));
    // The lines are relative to the box's top-left corner with y down, so that corner, flipped, is
    // their origin.
    batch_.text(face, lines, down({rect.min.x, rect.max.y}), color);
  }

  Vec2 screen_;
  FlatBatch& batch_;
  FontSet& fonts_;
  const PointerState& pointers_;
  const Transform* icon_owner_ = nullptr;
  ScreenRect label_box_;
};

}  // namespace

void draw_canvases(Engine& engine, Vec2 screen, FlatBatch& batch, FontSet& fonts,
                   const PointerState& pointers) {
  // Shared by all canvases. This function neither begins nor flushes the batch and leaves both to
  // its caller.
  CanvasPainter painter(screen, batch, fonts, pointers);
  for (Canvas* canvas : root_canvases_in_draw_order(engine)) {
    if (!canvas->is_active_and_enabled()) continue;
    walk_canvas(*canvas, screen, [&](GameObject& object, const LayoutFrame& frame) {
      return painter.visit(object, frame);
    });
  }
}

}  // namespace gallows::front
