/*
 * Opens an SDL window with an OpenGL context and reports its size in both window units and pixels.
 * Opening runs in a fixed order: display check, context attributes, window, context, then the GL
 * functions, which are looked up through SDL. A step that fails writes its reason to the caller's
 * string and gives back no window.
 */
#include "app/front/window/game_window.h"

#include "app/front/gl/gl_api.h"
#include "platform/core/log.h"

namespace gallows::front {
namespace {

void* sdl_proc(const char* name) {
  return SDL_GL_GetProcAddress(name);
}

}  // namespace

// SDL's video subsystem is started here if it is not yet running, and it stays up on success, so
// open() can create its window straight after this check.
bool display_available(std::string& why) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    why = SDL_GetError();
    return false;
  }
  // Without X11 or Wayland, SDL falls back to drawing into memory: no one would see the
  // window. Asked for by name (SDL_VIDEODRIVER), such a driver is still used.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    why = "neither DISPLAY nor WAYLAND_DISPLAY names a display";
    return false;
  }
  return true;
}

std::unique_ptr<GameWindow> GameWindow::open(const std::string& title, ScreenSize size,
                                             std::string& why) {
  if (!display_available(why)) return nullptr;
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  std::unique_ptr<GameWindow> window(new GameWindow());
  window->window_ = SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // On this and the later failures the unique_ptr destroys the half-built object; the destructor
  // tests each handle, so it copes with a missing window or context.
  if (!window->window_) {
    why = std::string("the window cannot be created: ") + SDL_GetError();
    return nullptr;
  }
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (!window->context_) {
    why = std::string("OpenGL 3.3 core is not available: ") + SDL_GetError();
    return nullptr;
  }
  // Both the swap interval and the function lookup below work on the current context, so this has
  // to come first.
  SDL_GL_MakeCurrent(window->window_, window->context_);
  // Adaptive vsync first, plain vsync next; without either the loop runs free.
  if (SDL_GL_SetSwapInterval(-1) != 0 && SDL_GL_SetSwapInterval(1) != 0)
    log::info("the display gives no vsync; frames are not paced");
  if (!gl::load_gl(&sdl_proc)) {
    why = "the OpenGL driver lacks functions the game draws with";
    return nullptr;
  }
  log::info("window {}x{} on {} ({})", size.width, size.height,
            reinterpret_cast<const char*>(gl::GetString(GL_RENDERER)),
            reinterpret_cast<const char*>(gl::GetString(GL_VERSION)));
  return window;
}

// The context goes before the window it was made for.
GameWindow::~GameWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

// The two sizes differ on a high-DPI display: a window 800 units wide may have 1600 pixels across.
// Mouse positions come in the first, drawing uses the second.
WindowGeometry GameWindow::geometry() const {
  int w = 1, h = 1, pw = 1, ph = 1;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_GL_GetDrawableSize(window_, &pw, &ph);
  return {{static_cast<float>(w), static_cast<float>(h)},
          {static_cast<float>(pw), static_cast<float>(ph)}};
}

}  // namespace gallows::front
