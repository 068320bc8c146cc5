#pragma once

#include "platform/core/math.h"
#include "platform/core/subsystem.h"
#include "platform/ui/event_system.h"

namespace gallows {

class Engine;

// The user interface of one engine: the screen its canvases cover and the event system.
// In the input phase of each frame it routes the pointer events the Input subsystem took
// in; after the late step it lays out every canvas for drawing.
class UiSystem : public Subsystem {
 public:
  static inline const Vec2 kDefaultScreenSize{1920, 1080};

  explicit UiSystem(Engine& engine) : engine_(engine), events_(engine) {}

  // Pixels. The window front end sets it when the window opens or changes size.
  Vec2 screen_size() const { return screen_size_; }
  void set_screen_size(Vec2 size);

  EventSystem& events() { return events_; }

  void before_update() override;
  void after_late_update() override;

 private:
  Engine& engine_;
  EventSystem events_;
  Vec2 screen_size_ = kDefaultScreenSize;
};

// The user interface of an engine (or of the current one). Throws EngineError when the
// engine has none.
UiSystem& ui_of(Engine& engine);
UiSystem& ui();

}  // namespace gallows
