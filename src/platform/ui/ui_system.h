#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/subsystem.h"
#include "platform/ui/event_system.h"

namespace gallows {

class Canvas;
class Engine;

// The user interface of one engine: the screen its canvases cover, the canvases, and the
// event system. In the input phase of each frame it routes the pointer events the Input
// subsystem took in; after the late step it lays out the canvases for drawing.
//
// Canvases register themselves while enabled on an active object. The system keeps the
// root canvases they lie under (the outermost canvas of each) and lays one out again only
// when something below it changed since its last layout (Transform::mark_changed), or
// the screen or its scale did: a still interface costs a few compares per frame.
class UiSystem : public Subsystem {
 public:
  static inline const Vec2 kDefaultScreenSize{1920, 1080};

  explicit UiSystem(Engine& engine);
  ~UiSystem() override;

  // Pixels. The window front end sets it when the window opens or changes size.
  Vec2 screen_size() const { return screen_size_; }
  void set_screen_size(Vec2 size);

  EventSystem& events() { return events_; }

  void before_update() override;
  void after_late_update() override;

  // --- for the canvases and the layout ---------------------------------------------
  void add_canvas(Canvas& canvas);
  void remove_canvas(Canvas& canvas);
  // Root canvases in hierarchy order (refreshed when the hierarchy or the canvases changed).
  const std::vector<Canvas*>& root_canvases();
  // Lays out the root canvases that changed since their last layout.
  void lay_out();

 private:
  struct Root {
    Canvas* canvas = nullptr;
    Vec2 screen{-1, -1};  // what it was last laid out for
    float scale = 0;
    uint64_t pose = 0;  // its transform's pose version after that layout
  };
  void refresh_roots();

  Engine& engine_;
  EventSystem events_;
  Vec2 screen_size_ = kDefaultScreenSize;
  std::vector<Canvas*> canvases_;  // registered, in the order they were enabled
  std::vector<Root> roots_;
  std::vector<Canvas*> root_list_;
  bool roots_stale_ = true;
  uint64_t roots_hierarchy_ = 0;  // the engine's hierarchy version roots_ were found in
};

// The user interface of an engine (or of the current one). Throws EngineError when the
// engine has none.
UiSystem& ui_of(Engine& engine);
UiSystem& ui();

}  // namespace gallows
