#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/screen_rect.h"

namespace gallows {

class Canvas;
class Engine;
class GameObject;
class Transform;

// Layout of the canvases: every element's rectangle follows from its parent's, from the
// root canvas (which covers the screen) down. Layout runs for every changed canvas after
// the late step, and along the way when pointer events and drawing walk a canvas; reading an
// element's screen rectangle lays out the path to it at once. Objects without a RectTransform under
// a canvas fill their parent's rectangle; nested canvases lay out like any other element (only the
// outermost one is scaled and sorted).

// The screen size in pixels of the engine the object belongs to.
Vec2 screen_size_of(const Engine& engine);
// The outermost canvas at or above the object, or nullptr.
Canvas* root_canvas_of(const GameObject& object);
// Pixels per canvas unit for the object's canvas (1 outside any canvas).
float ui_scale_of(const GameObject& object);

// Brings the transforms from the root canvas down to the object up to date. False when
// the object is under no canvas.
bool sync_layout_path(GameObject& object);
// The frame the object's children are laid out in, and the one its parent gives it,
// computed without touching any transform; nullopt under no canvas.
std::optional<LayoutFrame> layout_frame_of(const GameObject& object);
std::optional<LayoutFrame> layout_frame_of_parent(const GameObject& object);
// The screen rectangle of an element whose own frame (size and pivot) is known.
ScreenRect screen_rect_of(const Transform& transform, const LayoutFrame& own);

// Root canvases in draw order: ascending sorting order, ties in hierarchy order. The
// roots are the outermost canvases above the canvases enabled on active objects.
std::vector<Canvas*> root_canvases_in_draw_order(Engine& engine);
// Lays out a root canvas and visits its objects parents first, in hierarchy order, each
// with its own frame. A visit returning false skips the object's children.
void walk_canvas(Canvas& canvas, Vec2 screen,
                 const std::function<bool(GameObject&, const LayoutFrame&)>& visit);
// Lays out one root canvas and everything below it.
void lay_out_root_canvas(Canvas& canvas, Vec2 screen);
// Lays out the root canvases that changed since their last layout (see UiSystem).
void lay_out_canvases(Engine& engine);

}  // namespace gallows
