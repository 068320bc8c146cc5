/*
 * Runs the game in a real window, or falls back to a headless run when no display opens. A session
 * owns the window, engine, renderer, overlay and input bridge, and repeats one cycle: drain SDL
 * events, advance the engine by the measured time, draw, swap, record timings and sleep off any
 * spare time. The loop ends when SDL asks to quit or the game sets its own quit flag. The session
 * must be destroyed before SDL shuts down, which the scoping in run_window ensures.
 */
#include <SDL.h>

#include <chrono>
#include <iostream>
#include <stdexcept>

#include "app/front/audio/mix_recording.h"
#include "app/front/front_end.h"
#include "app/front/gl/gl_api.h"
#include "app/front/offscreen/offscreen_renderer.h"
#include "app/front/overlay/dev_overlay.h"
#include "app/front/render/frame_renderer.h"
#include "app/front/window/frame_times.h"
#include "app/front/window/game_window.h"
#include "app/front/window/haptics.h"
#include "app/front/window/input_bridge.h"
#include "app/front/window/phone_events.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"

namespace gallows::front {
namespace {

using Clock = std::chrono::steady_clock;

// Frames start at most this often. Displays with working vsync pace the loop themselves;
// software GL and virtual displays often swap at once, and the loop would spin.
constexpr double kPacedFrameSeconds = 1.0 / 62.0;

double milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Gathers the points pressed right now for the renderer: the pointer while held, plus touches that
// have neither ended nor been canceled. With nothing pressed the list is empty.
PointerState pointers_of(const Input& input) {
  PointerState state;
  if (input.pointer_held()) state.held.push_back(input.pointer_position());
  for (const Touch& touch : input.touches())
    if (touch.phase != TouchPhase::kEnded && touch.phase != TouchPhase::kCanceled)
      state.held.push_back(touch.position);
  return state;
}

// Uses drawable pixels rather than window points, so on a high-DPI display the engine's screen
// matches what is rendered.
void resize_screen(Engine& engine, const WindowGeometry& geometry) {
  set_screen_size(engine, static_cast<int>(geometry.drawable.x),
                  static_cast<int>(geometry.drawable.y));
}

// One playing session: the window, the engine and what draws and feeds it, in the order
// they must end (drawing first, the window last).
class Session {
 public:
  Session(const FrontOptions& options, std::unique_ptr<GameWindow> window)
      : options_(options),
        window_(std::move(window)),
        haptics_(),
        engine_(EngineOptions{options.assets_dir, options.data_dir, 1.0f / 60.0f,
                              options.seed.value_or(EngineOptions{}.seed)}),
        renderer_(options.assets_dir),
        overlay_(window_->sdl(), window_->gl_context()),
        bridge_(input_of(engine_)),
        show_readout_(options.show_frame_time) {}

  // Order matters before the loop: the mixer, the screen size and the caller's prepare hook are
  // all in place before the first scene loads. A failed load is only logged, and the loop still
  // runs.
  int run() {
    if (haptics_.available()) engine_.app().vibrator = [this] { return haptics_.rumble(); };
    if (AudioSystem* audio = engine_.subsystem<AudioSystem>()) {
      if (auto mixer = open_front_mixer(options_.audio_out)) audio->set_mixer(std::move(mixer));
    }
    resize_screen(engine_, window_->geometry());
    if (options_.prepare) options_.prepare(engine_);
    if (!engine_.scenes().load(0))
      log::error("the build list has no first scene to open; the window stays empty");
    Clock::time_point previous = Clock::now();
    while (poll_events() && !engine_.app().quit_requested) {
      const Clock::time_point start = Clock::now();
      // Start-to-start time, so it includes the previous frame's swap and sleep; the first frame
      // gets a step close to zero.
      const double dt = std::chrono::duration<double>(start - previous).count();
      previous = start;
      engine_.frame(static_cast<float>(dt));
      const Clock::time_point updated = Clock::now();
      const WindowGeometry geometry = window_->geometry();
      const FrameStats stats =
          renderer_.render(engine_, geometry.drawable, pointers_of(input_of(engine_)),
                           show_readout_ ? times_.readout() : "");
      overlay_.draw(engine_, times_, stats);
      // The drawing's own time, apart from waiting for the display.
      gl::Finish();
      const Clock::time_point drawn = Clock::now();
      window_->swap();
      // Three figures in milliseconds: the whole frame interval, the engine update, and the
      // drawing up to the end of gl::Finish. Without that call, queued GL work would be counted in
      // the swap instead.
      times_.add(dt * 1000.0, milliseconds(updated - start), milliseconds(drawn - updated));
      pace(start);
    }
    engine_.prefs().sync();
    log::info("frame times at the end: {}", times_.readout());
    return 0;
  }

 private:
  // False once the window closes.
  bool poll_events() {
    SDL_Event event;
    const WindowGeometry geometry = window_->geometry();
    // The result of handle_phone_event is ignored on purpose of the flow below: a focus loss must
    // still reach release_all, and Escape still goes on to the overlay and the bridge.
    while (SDL_PollEvent(&event)) {
      // Focus, background and the back key: the game pauses, mutes or steps back (the
      // store syncs when the player leaves: they may not come back).
      handle_phone_event(event);
      switch (event.type) {
        case SDL_QUIT:
          return false;
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            resize_screen(engine_, window_->geometry());
          if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) bridge_.release_all(geometry);
          break;
        case SDL_KEYDOWN:
          // Only the first press toggles and is swallowed; repeats of a held F1 or F2 pass on like
          // other keys.
          if (event.key.keysym.scancode == SDL_SCANCODE_F1 && !event.key.repeat) {
            overlay_.toggle();
            continue;
          }
          if (event.key.keysym.scancode == SDL_SCANCODE_F2 && !event.key.repeat) {
            show_readout_ = !show_readout_;
            continue;
          }
          break;
        default:
          break;
      }
      // The overlay gets first refusal: an event it takes never reaches the game's input.
      if (overlay_.handle(event)) continue;
      bridge_.handle(event, geometry);
    }
    return true;
  }

  // Sleeps for what is left of the frame's minimum length, about 16.1 ms. A frame that took 10 ms
  // leaves 6.1, cut to a 6 ms delay; one that took 20 ms does not sleep.
  void pace(Clock::time_point start) const {
    const double spent = std::chrono::duration<double>(Clock::now() - start).count();
    if (spent < kPacedFrameSeconds)
      SDL_Delay(static_cast<Uint32>((kPacedFrameSeconds - spent) * 1000));
  }

  const FrontOptions& options_;
  std::unique_ptr<GameWindow> window_;
  Haptics haptics_;  // outlives the engine, whose application calls it
  Engine engine_;
  FrameRenderer renderer_;
  DevOverlay overlay_;
  InputBridge bridge_;
  FrameTimes times_;
  bool show_readout_;
};

}  // namespace

int run_window(const FrontOptions& options) {
  std::string why;
  auto window = GameWindow::open("Gallows", options.size.value_or(ScreenSize{}), why);
  if (!window) {
    log::error("the game's window cannot open: {}", why);
    return kFrontFailed;
  }
  int status = kFrontFailed;
  try {
    // The session lives inside the try block, so its GL objects and window are gone before
    // SDL_Quit, whether run returns or throws. After a caught exception, status is still
    // kFrontFailed.
    Session session(options, std::move(window));
    status = session.run();
  } catch (const std::runtime_error& e) {
    log::error("the window front end stopped: {}", e.what());
  }
  SDL_Quit();
  return status;
}

// Without a display the result is the headless run's own status, or 0 if no such function was
// given.
int run_play(const FrontOptions& options, const std::function<int()>& headless) {
  std::string why;
  if (!display_available(why)) {
    std::cerr << "gallows: no display to open a window on (" << why
              << "); running the headless demo instead" << std::endl;
    return headless ? headless() : 0;
  }
  return run_window(options);
}

}  // namespace gallows::front
