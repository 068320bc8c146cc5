// SDL2, opened the first time the game calls into it (the window, the sound device, the
// developer overlay), not linked into every start: SDL2 brings some forty libraries of its
// own (X11, Wayland, PulseAudio, codecs), and loading them was most of a headless run's
// start-up. Each SDL entry point the game and Dear ImGui's SDL2 backend call is defined
// here, with SDL's own declaration, and forwards to the library's function. Without the
// library SDL_InitSubSystem fails with a reason in SDL_GetError, and the callers take the
// path they take when no display or sound device opens.
#include <SDL.h>
#include <dlfcn.h>

#include <string>
#include <type_traits>

namespace {

constexpr const char* kLibrary = "libSDL2-2.0.so.0";

void* library() {
  static void* const handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  return handle;
}

const std::string& load_failure() {
  static const std::string reason = [] {
    if (library()) return std::string();
    const char* why = dlerror();
    return std::string("the SDL2 library cannot be loaded: ") + (why ? why : kLibrary);
  }();
  return reason;
}

void* symbol(const char* name) {
  void* handle = library();
  return handle ? dlsym(handle, name) : nullptr;
}

// What a call answers without the library: 0, null or nothing.
template <class R>
R nothing() {
  if constexpr (!std::is_void_v<R>) return R{};
}

}  // namespace

// R name params -> forwards args; a missing library or entry point answers nothing<R>(),
// which every caller reads as "did not happen".
#define GALLOWS_SDL_FORWARD(R, name, params, args)                      \
  extern "C" R SDLCALL name params {                                    \
    using Function = R(SDLCALL*) params;                                \
    static const auto real = reinterpret_cast<Function>(symbol(#name)); \
    if (!real) return nothing<R>();                                     \
    return real args;                                                   \
  }

extern "C" int SDLCALL SDL_InitSubSystem(Uint32 flags) {
  using Function = int(SDLCALL*)(Uint32);
  static const auto real = reinterpret_cast<Function>(symbol("SDL_InitSubSystem"));
  return real ? real(flags) : -1;
}

extern "C" const char* SDLCALL SDL_GetError(void) {
  using Function = const char*(SDLCALL*)(void);
  static const auto real = reinterpret_cast<Function>(symbol("SDL_GetError"));
  if (real) return real();
  return load_failure().empty() ? "SDL_GetError is missing" : load_failure().c_str();
}

GALLOWS_SDL_FORWARD(int, SDL_CaptureMouse, (SDL_bool enabled), (enabled))
GALLOWS_SDL_FORWARD(void, SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev))
GALLOWS_SDL_FORWARD(SDL_Cursor*, SDL_CreateSystemCursor, (SDL_SystemCursor id), (id))
GALLOWS_SDL_FORWARD(SDL_Window*, SDL_CreateWindow,
                    (const char* title, int x, int y, int w, int h, Uint32 flags),
                    (title, x, y, w, h, flags))
GALLOWS_SDL_FORWARD(void, SDL_Delay, (Uint32 ms), (ms))
GALLOWS_SDL_FORWARD(void, SDL_DestroyWindow, (SDL_Window * window), (window))
GALLOWS_SDL_FORWARD(void, SDL_FreeCursor, (SDL_Cursor * cursor), (cursor))
GALLOWS_SDL_FORWARD(SDL_GLContext, SDL_GL_CreateContext, (SDL_Window * window), (window))
GALLOWS_SDL_FORWARD(void, SDL_GL_DeleteContext, (SDL_GLContext context), (context))
GALLOWS_SDL_FORWARD(void, SDL_GL_GetDrawableSize, (SDL_Window * window, int* w, int* h),
                    (window, w, h))
GALLOWS_SDL_FORWARD(void*, SDL_GL_GetProcAddress, (const char* proc), (proc))
GALLOWS_SDL_FORWARD(int, SDL_GL_MakeCurrent, (SDL_Window * window, SDL_GLContext context),
                    (window, context))
GALLOWS_SDL_FORWARD(int, SDL_GL_SetAttribute, (SDL_GLattr attr, int value), (attr, value))
GALLOWS_SDL_FORWARD(int, SDL_GL_SetSwapInterval, (int interval), (interval))
GALLOWS_SDL_FORWARD(void, SDL_GL_SwapWindow, (SDL_Window * window), (window))
GALLOWS_SDL_FORWARD(Sint16, SDL_GameControllerGetAxis,
                    (SDL_GameController * gamecontroller, SDL_GameControllerAxis axis),
                    (gamecontroller, axis))
GALLOWS_SDL_FORWARD(Uint8, SDL_GameControllerGetButton,
                    (SDL_GameController * gamecontroller, SDL_GameControllerButton button),
                    (gamecontroller, button))
GALLOWS_SDL_FORWARD(SDL_GameController*, SDL_GameControllerOpen, (int joystick_index),
                    (joystick_index))
GALLOWS_SDL_FORWARD(char*, SDL_GetClipboardText, (void), ())
GALLOWS_SDL_FORWARD(const char*, SDL_GetCurrentVideoDriver, (void), ())
GALLOWS_SDL_FORWARD(Uint32, SDL_GetGlobalMouseState, (int* x, int* y), (x, y))
GALLOWS_SDL_FORWARD(SDL_Window*, SDL_GetKeyboardFocus, (void), ())
GALLOWS_SDL_FORWARD(SDL_Keymod, SDL_GetModState, (void), ())
GALLOWS_SDL_FORWARD(SDL_Window*, SDL_GetMouseFocus, (void), ())
GALLOWS_SDL_FORWARD(Uint32, SDL_GetMouseState, (int* x, int* y), (x, y))
GALLOWS_SDL_FORWARD(Uint64, SDL_GetPerformanceCounter, (void), ())
GALLOWS_SDL_FORWARD(Uint64, SDL_GetPerformanceFrequency, (void), ())
GALLOWS_SDL_FORWARD(Uint32, SDL_GetWindowFlags, (SDL_Window * window), (window))
GALLOWS_SDL_FORWARD(void, SDL_GetWindowPosition, (SDL_Window * window, int* x, int* y),
                    (window, x, y))
GALLOWS_SDL_FORWARD(void, SDL_GetWindowSize, (SDL_Window * window, int* w, int* h), (window, w, h))
GALLOWS_SDL_FORWARD(void, SDL_HapticClose, (SDL_Haptic * haptic), (haptic))
GALLOWS_SDL_FORWARD(const char*, SDL_HapticName, (int device_index), (device_index))
GALLOWS_SDL_FORWARD(SDL_Haptic*, SDL_HapticOpen, (int device_index), (device_index))
GALLOWS_SDL_FORWARD(int, SDL_HapticRumbleInit, (SDL_Haptic * haptic), (haptic))
GALLOWS_SDL_FORWARD(int, SDL_HapticRumblePlay, (SDL_Haptic * haptic, float strength, Uint32 length),
                    (haptic, strength, length))
GALLOWS_SDL_FORWARD(int, SDL_HapticRumbleSupported, (SDL_Haptic * haptic), (haptic))
GALLOWS_SDL_FORWARD(int, SDL_NumHaptics, (void), ())
GALLOWS_SDL_FORWARD(SDL_AudioDeviceID, SDL_OpenAudioDevice,
                    (const char* device, int iscapture, const SDL_AudioSpec* desired,
                     SDL_AudioSpec* obtained, int allowed_changes),
                    (device, iscapture, desired, obtained, allowed_changes))
GALLOWS_SDL_FORWARD(void, SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause_on),
                    (dev, pause_on))
GALLOWS_SDL_FORWARD(int, SDL_PollEvent, (SDL_Event * event), (event))
GALLOWS_SDL_FORWARD(void, SDL_Quit, (void), ())
GALLOWS_SDL_FORWARD(void, SDL_QuitSubSystem, (Uint32 flags), (flags))
GALLOWS_SDL_FORWARD(int, SDL_SetClipboardText, (const char* text), (text))
GALLOWS_SDL_FORWARD(void, SDL_SetCursor, (SDL_Cursor * cursor), (cursor))
GALLOWS_SDL_FORWARD(SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value))
GALLOWS_SDL_FORWARD(int, SDL_ShowCursor, (int toggle), (toggle))
GALLOWS_SDL_FORWARD(void, SDL_WarpMouseInWindow, (SDL_Window * window, int x, int y),
                    (window, x, y))
GALLOWS_SDL_FORWARD(Uint32, SDL_WasInit, (Uint32 flags), (flags))
GALLOWS_SDL_FORWARD(void, SDL_free, (void* mem), (mem))
GALLOWS_SDL_FORWARD(char*, SDL_getenv, (const char* name), (name))
