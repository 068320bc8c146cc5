#pragma once

#include <SDL.h>

#include <deque>
#include <string>

#include "platform/core/log.h"
#include "platform/core/ref.h"

namespace gallows {
class Engine;
class GameObject;
class Component;
}  // namespace gallows

namespace gallows::front {

class FrameTimes;
struct FrameStats;

// The developer overlay (Dear ImGui), toggled with F1: the object tree of the loaded
// scenes, every component's registered fields (editable), the log, the time scale, frame
// times and counts. It knows components only through the type registry.
class DevOverlay {
 public:
  // Needs the window's GL context current.
  DevOverlay(SDL_Window* window, void* gl_context);
  ~DevOverlay();
  DevOverlay(const DevOverlay&) = delete;
  DevOverlay& operator=(const DevOverlay&) = delete;

  bool visible() const { return visible_; }
  void toggle() { visible_ = !visible_; }

  // Passes the event to the overlay; true when the overlay takes it (the pointer is over
  // one of its windows, or it is typing), so the game should not see it.
  bool handle(const SDL_Event& event);
  // Collects the log every frame, and draws when visible.
  void draw(Engine& engine, const FrameTimes& times, const FrameStats& stats);

 private:
  void collect_log();
  void draw_status(Engine& engine, const FrameTimes& times, const FrameStats& stats);
  void draw_tree(Engine& engine);
  void draw_node(GameObject& object);
  void draw_inspector(Engine& engine);
  void draw_component(Engine& engine, Component& component, int index);
  void draw_log();

  bool visible_ = false;
  Ref<GameObject> selected_;
  std::deque<LogEntry> log_;
  bool follow_log_ = true;
};

}  // namespace gallows::front
