/*
 * Computes element rectangles by handing a LayoutFrame from the outermost canvas down the
 * transform tree. The syncing routes (sync_layout_path, walk_canvas, lay_out_root_canvas) update
 * each RectTransform parents first, because a child's sync needs the frame its parent returned.
 * layout_frame_of works out a frame by arithmetic on the same anchors, deltas and pivots instead.
 * lay_out_below is the one step here that calls clear_changed, so walking a canvas or syncing one
 * path does not take the place of its full layout.
 */
#include "platform/ui/ui_layout.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace gallows {
namespace {

// The object of the outermost canvas at or above the object, or nullptr.
GameObject* outermost_canvas_object(const GameObject& object) {
  GameObject* outermost = nullptr;
  // The climb goes on past the first canvas it meets, so a higher one overwrites a nested one and
  // the topmost wins.
  for (Transform* t = &object.transform(); t; t = t->parent()) {
    if (t->game_object().get_component<Canvas>()) outermost = &t->game_object();
  }
  return outermost;
}

LayoutFrame frame_under(const GameObject& object, const LayoutFrame& parent) {
  const RectTransform* rect = object.get_component<RectTransform>();
  if (!rect) return parent;
  // The anchors span a fraction of the parent and size_delta is added to it: anchors 0 to 1 in a
  // parent 800 wide with a delta of -20 give 780, while equal anchors give the delta alone.
  return {(rect->anchor_max() - rect->anchor_min()) * parent.size + rect->size_delta(),
          rect->pivot()};
}

LayoutFrame canvas_frame(const Canvas& canvas, Vec2 screen) {
  // Converts pixels to canvas units: 1920 pixels at a scale of 1.5 are 1280 units.
  return {screen / canvas.scale_for(screen), {0.5f, 0.5f}};
}

// Lays out the elements from just below `root` down to `t`, parents first; the frame
// `t` gives its children.
LayoutFrame sync_down_to(Transform& t, const Transform& root, const LayoutFrame& root_frame) {
  // The recursion climbs to the root and syncs on the way back, so each sync gets a finished
  // parent frame. `root` must be `t` or one of its ancestors, as the parent pointer is followed
  // unchecked.
  if (&t == &root) return root_frame;
  const LayoutFrame parent = sync_down_to(*t.parent(), root, root_frame);
  RectTransform* rect = t.game_object().get_component<RectTransform>();
  return rect ? rect->sync(parent) : parent;
}

// The frame `t` gives its children, from the transforms as they stand.
LayoutFrame frame_down_to(const Transform& t, const Transform& root,
                          const LayoutFrame& root_frame) {
  if (&t == &root) return root_frame;
  return frame_under(t.game_object(), frame_down_to(*t.parent(), root, root_frame));
}

void walk(GameObject& object, const LayoutFrame& parent,
          const std::function<bool(GameObject&, const LayoutFrame&)>& visit) {
  RectTransform* rect = object.get_component<RectTransform>();
  // Synced before the visit, so the visitor finds this object's own layout up to date even if it
  // then turns the children down.
  const LayoutFrame own = rect ? rect->sync(parent) : parent;
  if (!visit(object, own)) return;
  for (Transform* child : object.transform().children()) walk(child->game_object(), own, visit);
}

// The layout proper: every element below, parents first, each change flag cleared once
// its whole subtree is laid out (so a flag below never outlives its ancestors' flags).
void lay_out_below(Transform& t, const LayoutFrame& own) {
  const std::vector<Transform*>& children = t.children();
  for (size_t i = 0; i < children.size(); ++i) {
    Transform& child = *children[i];
    RectTransform* rect = child.game_object().get_component<RectTransform>();
    lay_out_below(child, rect ? rect->sync(own) : own);
  }
  t.clear_changed();
}

}  // namespace

Vec2 screen_size_of(const Engine& engine) {
  if (const UiSystem* ui = engine.subsystem<UiSystem>()) return ui->screen_size();
  return UiSystem::kDefaultScreenSize;
}

Canvas* root_canvas_of(const GameObject& object) {
  GameObject* root = outermost_canvas_object(object);
  return root ? root->get_component<Canvas>() : nullptr;
}

float ui_scale_of(const GameObject& object) {
  const Canvas* canvas = root_canvas_of(object);
  return canvas ? canvas->scale_for(screen_size_of(object.engine())) : 1.0f;
}

bool sync_layout_path(GameObject& object) {
  GameObject* root = outermost_canvas_object(object);
  if (!root) return false;
  // The root canvas is fitted to the screen before anything below it, since its frame starts the
  // chain.
  const LayoutFrame frame =
      root->get_component<Canvas>()->cover_screen(screen_size_of(root->engine()));
  sync_down_to(object.transform(), root->transform(), frame);
  return true;
}

std::optional<LayoutFrame> layout_frame_of(const GameObject& object) {
  const GameObject* root = outermost_canvas_object(object);
  if (!root) return std::nullopt;
  // canvas_frame is used here rather than cover_screen because this query has to leave the
  // transforms alone.
  const LayoutFrame frame =
      canvas_frame(*root->get_component<Canvas>(), screen_size_of(root->engine()));
  return frame_down_to(object.transform(), root->transform(), frame);
}

std::optional<LayoutFrame> layout_frame_of_parent(const GameObject& object) {
  const Transform* parent = object.transform().parent();
  if (!parent) return std::nullopt;
  return layout_frame_of(parent->game_object());
}

ScreenRect screen_rect_of(const Transform& transform, const LayoutFrame& own) {
  // The pivot is the local origin: a size of 200 by 100 with pivot (0.5, 0) gives corners from
  // (-100, 0) to (100, 100).
  const Vec2 low = -own.pivot * own.size;
  const Vec2 high = low + own.size;
  const Mat4 to_world = transform.local_to_world();
  ScreenRect rect;
  bool first = true;
  // Under rotation the extremes can fall on different corners, so all four are transformed and the
  // result is the upright box around them.
  for (const Vec2& corner : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
    const Vec4 world = to_world * Vec4(corner.x, corner.y, 0.0f, 1.0f);
    const Vec2 point{world.x, world.y};
    // The first corner seeds both bounds; starting from the default (0, 0) would stretch the
    // rectangle to the screen's origin.
    rect.min = first ? point : glm::min(rect.min, point);
    rect.max = first ? point : glm::max(rect.max, point);
    first = false;
  }
  return rect;
}

std::vector<Canvas*> root_canvases_in_draw_order(Engine& engine) {
  std::vector<Canvas*> roots;
  UiSystem* ui = engine.subsystem<UiSystem>();
  if (!ui) return roots;
  for (Canvas* canvas : ui->root_canvases())
    if (!canvas->game_object().being_destroyed()) roots.push_back(canvas);
  // The list arrives in hierarchy order and a stable sort keeps that order among equals: A(1),
  // B(0), C(1) becomes B, A, C.
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    return a->sorting_order < b->sorting_order;
  });
  return roots;
}

void walk_canvas(Canvas& canvas, Vec2 screen,
                 const std::function<bool(GameObject&, const LayoutFrame&)>& visit) {
  const LayoutFrame own = canvas.cover_screen(screen);
  GameObject& root = canvas.game_object();
  if (!visit(root, own)) return;
  for (Transform* child : root.transform().children()) walk(child->game_object(), own, visit);
}

void lay_out_root_canvas(Canvas& canvas, Vec2 screen) {
  lay_out_below(canvas.transform(), canvas.cover_screen(screen));
}

void lay_out_canvases(Engine& engine) {
  if (UiSystem* ui = engine.subsystem<UiSystem>()) ui->lay_out();
}

}  // namespace gallows
