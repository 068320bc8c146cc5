/*
 * Ties the user interface to the engine's frame: pointer events are routed before update, canvases
 * are laid out after the late step. Adding or removing a canvas only marks the root list stale;
 * root_canvases rebuilds it on the next request, or when the engine's hierarchy version has moved.
 * lay_out then compares each root with the record of its last layout and skips the ones that
 * match. roots_ and root_list_ are rebuilt together and hold the same canvases in the same order.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <memory>

#include "platform/core/engine.h"
#include "platform/core/errors.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_layout.h"

namespace gallows {
namespace {

// Input comes first: the UI routes the pointer events it took in during the same phase.
[[maybe_unused]] const bool installed = register_engine_installer([](Engine& engine) {
  engine.add_subsystem(std::make_unique<Input>(engine));
  engine.add_subsystem(std::make_unique<UiSystem>(engine));
});

// Where an object stands in hierarchy order: its scene (the active one first), then its
// place among the siblings at each level from the root down.
std::vector<size_t> hierarchy_place(const GameObject& object) {
  // Gathered from the object upwards with the scene last, then reversed, so comparing two places
  // compares the scene first: {0, 2, 1} sorts before {0, 3}, and a parent {0, 2} before its child
  // {0, 2, 1}.
  std::vector<size_t> place;
  const Transform* t = &object.transform();
  for (; t; t = t->parent()) place.push_back(static_cast<size_t>(t->sibling_index()));
  const Scene* scene = object.scene();
  place.push_back(scene && scene->persistent ? 1 : 0);
  std::reverse(place.begin(), place.end());
  return place;
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine), events_(engine) {}

UiSystem::~UiSystem() {
  // Canvases still registered must not keep a pointer to a system that is gone.
  for (Canvas* canvas : canvases_) canvas->ui_ = nullptr;
}

void UiSystem::set_screen_size(Vec2 size) {
  screen_size_ = glm::max(size, Vec2(0, 0));
  lay_out();
}

void UiSystem::before_update() {
  if (Input* input = engine_.subsystem<Input>()) events_.route(input->pointer_events());
}

void UiSystem::after_late_update() {
  lay_out();
}

void UiSystem::add_canvas(Canvas& canvas) {
  // A repeated add is ignored, so a canvas stands in the list once.
  if (canvas.ui_ == this) return;
  canvas.ui_ = this;
  canvases_.push_back(&canvas);
  roots_stale_ = true;
}

void UiSystem::remove_canvas(Canvas& canvas) {
  if (canvas.ui_ != this) return;
  canvas.ui_ = nullptr;
  std::erase(canvases_, &canvas);
  roots_stale_ = true;
}

void UiSystem::refresh_roots() {
  roots_stale_ = false;
  roots_hierarchy_ = engine_.hierarchy_version();
  std::vector<Canvas*> found;
  for (Canvas* canvas : canvases_) {
    Canvas* root = root_canvas_of(canvas->game_object());
    // Several enabled canvases can lie under one outermost canvas, which is listed once.
    if (root && std::find(found.begin(), found.end(), root) == found.end()) found.push_back(root);
  }
  std::vector<std::pair<std::vector<size_t>, Canvas*>> placed;
  placed.reserve(found.size());
  for (Canvas* root : found) placed.emplace_back(hierarchy_place(root->game_object()), root);
  std::sort(placed.begin(), placed.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Root> roots;
  roots.reserve(placed.size());
  root_list_.clear();
  for (const auto& [place, canvas] : placed) {
    // A new root starts with a screen of (-1, -1), which no size clamped to zero or more can
    // equal, so its first layout is not skipped.
    Root root{canvas};
    // A root seen before keeps what it was laid out for.
    for (const Root& known : roots_)
      if (known.canvas == canvas) root = known;
    roots.push_back(root);
    root_list_.push_back(canvas);
  }
  roots_ = std::move(roots);
}

const std::vector<Canvas*>& UiSystem::root_canvases() {
  if (roots_stale_ || roots_hierarchy_ != engine_.hierarchy_version()) refresh_roots();
  return root_list_;
}

void UiSystem::lay_out() {
  // Called for its side effect: it refreshes roots_ if needed before the loop below.
  root_canvases();
  for (Root& root : roots_) {
    Canvas& canvas = *root.canvas;
    if (canvas.game_object().being_destroyed()) continue;
    Transform& t = canvas.transform();
    const float scale = canvas.scale_for(screen_size_);
    if (!t.changed_since_layout() && root.screen == screen_size_ && root.scale == scale &&
        root.pose == t.pose_version())
      continue;
    lay_out_root_canvas(canvas, screen_size_);
    root.screen = screen_size_;
    root.scale = scale;
    // Read after the layout, because fitting the canvas may itself raise the version; an earlier
    // reading could then force another layout next time.
    root.pose = t.pose_version();
  }
}

UiSystem& ui_of(Engine& engine) {
  UiSystem* found = engine.subsystem<UiSystem>();
  if (!found) throw EngineError("this engine has no user interface");
  return *found;
}

UiSystem& ui() {
  return ui_of(Engine::current());
}

}  // namespace gallows
