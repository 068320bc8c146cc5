#pragma once

#include <string>

#include "platform/core/math.h"

namespace gallows {
class Engine;
class GameObject;
class RectTransform;
class Text;
}  // namespace gallows

// Small builders for the UI objects the ad overlay and the banners are drawn from.
namespace gallows::ads::ui_parts {

// Sorting orders above anything a scene's canvases use.
inline constexpr int kBannerSortingOrder = 32000;
inline constexpr int kOverlaySortingOrder = 32001;

// A root canvas kept outside every scene, so that it outlives scene loads.
GameObject* make_persistent_canvas(Engine& engine, const std::string& name, int sorting_order);

struct Place {
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{0, 0};
  Vec2 size{100, 100};
};
RectTransform* make_element(Engine& engine, const std::string& name, GameObject& parent,
                            const Place& place);
void place(RectTransform& rect, const Place& place);
// Fills its parent.
Place stretched();

// A plain rectangle; with `hit` false the pointer passes through it to the game below.
void add_image(GameObject& object, Color color, bool hit);
Text* add_text(Engine& engine, GameObject& parent, const std::string& name, const std::string& text,
               int font_size, bool hit);

}  // namespace gallows::ads::ui_parts
