#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "app/front/front_options.h"
#include "app/front/window/input_bridge.h"

namespace gallows::front {

// The game's SDL window with its OpenGL 3.3 core context: resizable, high-DPI aware,
// vsync where the driver offers it.
class GameWindow {
 public:
  // nullptr, with the reason in `why`, when no window can be opened (no display, no GL).
  static std::unique_ptr<GameWindow> open(const std::string& title, ScreenSize size,
                                          std::string& why);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  SDL_Window* sdl() const { return window_; }
  void* gl_context() const { return context_; }
  WindowGeometry geometry() const;
  void swap() { SDL_GL_SwapWindow(window_); }

 private:
  GameWindow() = default;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

// Whether SDL can reach a display; `why` says what is missing when not.
bool display_available(std::string& why);

}  // namespace gallows::front
