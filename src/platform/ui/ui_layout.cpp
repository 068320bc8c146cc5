#include "platform/ui/ui_layout.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace gallows {
namespace {

// The object and its ancestors, root first.
std::vector<GameObject*> path_to(const GameObject& object) {
  std::vector<GameObject*> path;
  for (Transform* t = &object.transform(); t; t = t->parent()) path.push_back(&t->game_object());
  std::reverse(path.begin(), path.end());
  return path;
}

// Index of the outermost canvas in a root-first path, or -1.
int outermost_canvas(const std::vector<GameObject*>& path) {
  for (size_t i = 0; i < path.size(); ++i)
    if (path[i]->get_component<Canvas>()) return static_cast<int>(i);
  return -1;
}

LayoutFrame frame_under(const GameObject& object, const LayoutFrame& parent) {
  const RectTransform* rect = object.get_component<RectTransform>();
  if (!rect) return parent;
  return {(rect->anchor_max() - rect->anchor_min()) * parent.size + rect->size_delta(),
          rect->pivot()};
}

LayoutFrame canvas_frame(const Canvas& canvas, Vec2 screen) {
  return {screen / canvas.scale_for(screen), {0.5f, 0.5f}};
}

void walk(GameObject& object, const LayoutFrame& parent,
          const std::function<bool(GameObject&, const LayoutFrame&)>& visit) {
  RectTransform* rect = object.get_component<RectTransform>();
  const LayoutFrame own = rect ? rect->sync(parent) : parent;
  if (!visit(object, own)) return;
  for (Transform* child : object.transform().children()) walk(child->game_object(), own, visit);
}

}  // namespace

Vec2 screen_size_of(const Engine& engine) {
  if (const UiSystem* ui = engine.subsystem<UiSystem>()) return ui->screen_size();
  return UiSystem::kDefaultScreenSize;
}

Canvas* root_canvas_of(const GameObject& object) {
  const std::vector<GameObject*> path = path_to(object);
  const int index = outermost_canvas(path);
  return index < 0 ? nullptr : path[static_cast<size_t>(index)]->get_component<Canvas>();
}

float ui_scale_of(const GameObject& object) {
  const Canvas* canvas = root_canvas_of(object);
  return canvas ? canvas->scale_for(screen_size_of(object.engine())) : 1.0f;
}

bool sync_layout_path(GameObject& object) {
  const std::vector<GameObject*> path = path_to(object);
  const int index = outermost_canvas(path);
  if (index < 0) return false;
  GameObject& root = *path[static_cast<size_t>(index)];
  LayoutFrame frame = root.get_component<Canvas>()->cover_screen(screen_size_of(root.engine()));
  for (size_t i = static_cast<size_t>(index) + 1; i < path.size(); ++i) {
    if (RectTransform* rect = path[i]->get_component<RectTransform>()) frame = rect->sync(frame);
  }
  return true;
}

std::optional<LayoutFrame> layout_frame_of(const GameObject& object) {
  const std::vector<GameObject*> path = path_to(object);
  const int index = outermost_canvas(path);
  if (index < 0) return std::nullopt;
  const GameObject& root = *path[static_cast<size_t>(index)];
  LayoutFrame frame = canvas_frame(*root.get_component<Canvas>(), screen_size_of(root.engine()));
  for (size_t i = static_cast<size_t>(index) + 1; i < path.size(); ++i)
    frame = frame_under(*path[i], frame);
  return frame;
}

std::optional<LayoutFrame> layout_frame_of_parent(const GameObject& object) {
  const Transform* parent = object.transform().parent();
  if (!parent) return std::nullopt;
  return layout_frame_of(parent->game_object());
}

ScreenRect screen_rect_of(const Transform& transform, const LayoutFrame& own) {
  const Vec2 low = -own.pivot * own.size;
  const Vec2 high = low + own.size;
  const Mat4 to_world = transform.local_to_world();
  ScreenRect rect;
  bool first = true;
  for (const Vec2& corner : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
    const Vec4 world = to_world * Vec4(corner.x, corner.y, 0.0f, 1.0f);
    const Vec2 point{world.x, world.y};
    rect.min = first ? point : glm::min(rect.min, point);
    rect.max = first ? point : glm::max(rect.max, point);
    first = false;
  }
  return rect;
}

std::vector<Canvas*> root_canvases_in_draw_order(Engine& engine) {
  std::vector<Canvas*> roots;
  engine.for_each_object([&](GameObject& object) {
    if (object.being_destroyed()) return;
    Canvas* canvas = object.get_component<Canvas>();
    if (canvas && root_canvas_of(object) == canvas) roots.push_back(canvas);
  });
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

void lay_out_canvases(Engine& engine) {
  const Vec2 screen = screen_size_of(engine);
  for (Canvas* canvas : root_canvases_in_draw_order(engine))
    walk_canvas(*canvas, screen, [](GameObject&, const LayoutFrame&) { return true; });
}

}  // namespace gallows
