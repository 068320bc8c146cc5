/*
 * Creates the canvases, rectangles, images and texts that advert views are put together from.
 * make_element() is the common step: it creates the child object and hands its layout to place(),
 * and add_text() builds on it.
 */
#include "platform/packages/ads/ad_ui_parts.h"

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace gallows::ads::ui_parts {

GameObject* make_persistent_canvas(Engine& engine, const std::string& name, int sorting_order) {
  GameObject* root = engine.create_object(name);
  Canvas* canvas = root->add_component<Canvas>();
  // Sizes and positions below this canvas are in units of a 1920 by 1080 screen. The match of 0.5
  // weighs width and height equally when the screen has another shape.
  canvas->scale_mode = CanvasScaleMode::kScaleWithScreenSize;
  canvas->reference_resolution = {1920, 1080};
  canvas->match_width_or_height = 0.5f;
  canvas->sorting_order = sorting_order;
  engine.dont_destroy_on_load(root);
  return root;
}

void place(RectTransform& rect, const Place& p) {
  rect.set_anchor_min(p.anchor_min);
  rect.set_anchor_max(p.anchor_max);
  rect.set_pivot(p.pivot);
  rect.set_size_delta(p.size);
  rect.set_anchored_position(p.position);
}

RectTransform* make_element(Engine& engine, const std::string& name, GameObject& parent,
                            const Place& p) {
  GameObject* object = engine.create_object(name, &parent.transform());
  RectTransform* rect = object->add_component<RectTransform>();
  place(*rect, p);
  return rect;
}

Place stretched() {
  Place p;
  p.anchor_min = {0, 0};
  p.anchor_max = {1, 1};
  // The size is relative to the anchors' span, which is the whole parent here, so zero means
  // exactly as large as the parent. The default of 100 would stick out.
  p.size = {0, 0};
  return p;
}

void add_image(GameObject& object, Color color, bool hit) {
  Image* image = object.add_component<Image>();
  image->color = color;
  image->raycast_target = hit;
}

// The text gets a child object of its own, stretched over `parent`, so it can lie on top of an
// image that `parent` carries.
Text* add_text(Engine& engine, GameObject& parent, const std::string& name,
               const std::string& content, int font_size, bool hit) {
  RectTransform* rect = make_element(engine, name, parent, stretched());
  Text* text = rect->game_object().add_component<Text>();
  text->text = content;
  text->font_size = font_size;
  text->alignment = TextAnchor::kMiddleCenter;
  text->raycast_target = hit;
  return text;
}

}  // namespace gallows::ads::ui_parts
