/*
 * Finds the UI element the pointer hits by walking the root canvases in draw order and testing
 * each object reached. Every hit replaces the one before, so the element drawn last wins, and the
 * walk cannot stop at the first hit.
 */
#include "platform/ui/raycast.h"

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_layout.h"

namespace gallows {
namespace {

// Whether the pointer can reach anything at or below this object.
bool branch_takes_pointer(const GameObject& object) {
  if (!object.active_in_hierarchy() || object.being_destroyed()) return false;
  for (const Canvas* nested : object.get_components<Canvas>())
    if (!nested->enabled()) return false;
  // A disabled group has no effect; a single enabled one that is transparent or lets the pointer
  // through closes the branch.
  for (const CanvasGroup* group : object.get_components<CanvasGroup>())
    if (group->enabled() && (group->alpha() <= 0 || !group->blocks_raycasts)) return false;
  return true;
}

bool graphic_under(const GameObject& object, const LayoutFrame& own, Vec2 point) {
  if (!object.get_component<RectTransform>()) return false;
  for (const Graphic* graphic : object.get_components<Graphic>()) {
    // All graphics of an object share its rectangle, so the first that qualifies settles the
    // answer.
    if (graphic->is_active_and_enabled() && graphic->raycast_target)
      return screen_rect_of(object.transform(), own).contains(point);
  }
  return false;
}

}  // namespace

GameObject* raycast_ui(Engine& engine, Vec2 screen_point) {
  GameObject* top = nullptr;
  const Vec2 screen = screen_size_of(engine);
  for (Canvas* canvas : root_canvases_in_draw_order(engine)) {
    walk_canvas(*canvas, screen, [&](GameObject& object, const LayoutFrame& own) {
      // Returning false leaves out the children as well.
      if (!branch_takes_pointer(object)) return false;
      if (graphic_under(object, own, screen_point)) top = &object;
      return true;
    });
  }
  return top;
}

}  // namespace gallows
