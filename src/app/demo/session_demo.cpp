/*
 * Drives the real game scenes through a scripted player session and logs what changes. The script
 * in play calls a Session helper for each step: clicks go in as mouse input at a button's centre,
 * waits run frames, and watched settings keys are compared with their last known values. A step
 * that finds something missing throws SessionStopped, which run_session_demo turns into a log line
 * and status 1. Steps depend on the screen left by the one before, so their order matters.
 */
#include "app/demo/session_demo.h"

#include <map>
#include <string>

#include "app/demo/narration.h"
#include "flow/guimanager.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/ui/click_diagnosis.h"
#include "platform/ui/rect_transform.h"

namespace gallows {
namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
const char* const kWatchedKeys[] = {"TotalCoin",   "CurrentLevel",   "CurrentSubLevel",
                                    "unlockLevel", "unlockSubLevel", "LevelScreen"};

// A session fails to go on when a step meets something that is not there; the demo then
// says where it stopped instead of pretending.
class SessionStopped : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Holds the engine by reference, so the engine has to outlive it. The key values are remembered on
// construction, before the first scene loads, so changes made by that scene are reported too.
class Session {
 public:
  explicit Session(Engine& engine) : engine_(engine) { remember_keys(); }

  void frames(int count) {
    for (int i = 0; i < count; ++i) engine_.frame(kFrameTime);
  }
  // Rounds to the nearest frame: 1.6 s comes to just under 96 frames with the float frame time,
  // and plain truncation would run 95.
  void seconds(double s) { frames(static_cast<int>(s / kFrameTime + 0.5)); }

  // Presses and releases the mouse on a button, as a player would.
  void click(const std::string& path, const std::string& what) {
    // Both checks come before any input is sent. A click on an absent or covered button would
    // otherwise do nothing visible, and the session would fail at some later step with a less
    // useful message.
    GameObject* target = engine_.find_path(path);
    if (!target) throw SessionStopped("there is no " + what + " at " + path);
    if (auto blocked = why_clicks_miss(*target))
      throw SessionStopped("the " + what + " cannot be clicked: " + *blocked);
    const Vec2 point = target->get_component<RectTransform>()->screen_center();
    log::info("{} the player clicks {}", demo_moment(), what);
    Input& input = input_of(engine_);
    // Press and release are both given before the single frame that follows, and that frame lets
    // the game react before the keys are compared.
    input.mouse_down(point);
    input.mouse_up(point);
    frames(1);
    report_keys();
  }

  void wait_for_scene(const std::string& name) {
    // Gives up after 600 frames, which is 10 s of game time. If the scene is already open, no
    // frame runs.
    for (int i = 0; i < 600 && engine_.scenes().active_scene_name() != name; ++i) frames(1);
    if (engine_.scenes().active_scene_name() != name)
      throw SessionStopped("the scene '" + name + "' never opened");
    log::info("{} scene '{}' is open", demo_moment(), name);
    report_keys();
  }

  void say_panel() {
    // Fetched on each call and not kept, because the session moves between scenes.
    Guimanager* gui = Guimanager::instance.get();
    if (!gui) throw SessionStopped("the scene has no screen manager");
    for (int i = 0; i < gui->uipanel.size(); ++i) {
      // Empty slots are skipped, and each active panel gets a line, so several can be reported at
      // once.
      GameObject* panel = gui->uipanel[i].get();
      if (panel && panel->active_self())
        log::info("{} on screen: panel {} '{}'", demo_moment(), i, panel->name());
    }
  }

  void report_keys() {
    for (const char* key : kWatchedKeys) {
      const int now = engine_.prefs().get_int(key);
      // Unchanged keys stay silent, and the remembered value moves along with the store. A key
      // going from 0 to 100 is logged once as 0 -> 100, then not again until it changes.
      if (now == keys_[key]) continue;
      log::info("{} \"{}\" {} -> {}", demo_moment(), key, keys_[key], now);
      keys_[key] = now;
    }
  }

 private:
  void remember_keys() {
    for (const char* key : kWatchedKeys) keys_[key] = engine_.prefs().get_int(key);
  }

  Engine& engine_;
  std::map<std::string, int> keys_;
};

// The paths are those of the game's own scene objects, so renaming or moving a button there stops
// the script at that step.
void play(Session& session, Engine& engine) {
  const std::string menu = "Canvas/MainMenuPanel/";
  const std::string days = "Canvas/LevelSelectPanel/LevelPanel0/";
  const std::string missions = "Canvas/LevelSelectPanel/LevelPanel1/";

  engine.scenes().load(0);
  session.wait_for_scene("MainMenu");
  session.say_panel();
  session.click("Canvas/OpeningPanel/ContinueButton", "Continue on the opening panel");
  session.say_panel();
  session.click(menu + "PlayButton", "Play");
  // A first session goes through the tutorial before the level selection.
  if (engine.scenes().load_pending() || engine.scenes().active_scene_name() == "MainMenu") {
    // Finishing the tutorial leads back to the menu scene, where the opening panel and Play have
    // to be gone through a second time.
    session.wait_for_scene("Tutorial");
    session.click("Canvas/HudPanel/FinishTutorialButton", "Finish tutorial");
    session.wait_for_scene("MainMenu");
    session.click("Canvas/OpeningPanel/ContinueButton", "Continue on the opening panel");
    session.click(menu + "PlayButton", "Play");
  }
  session.say_panel();
  session.click(days + "LevelButton0", "day 0, the arrival");
  session.click("Canvas/WarningPanel/PlayIntroButton", "Play the intro");
  session.wait_for_scene("GamePlay1");
  session.seconds(2);
  session.click("Level/Day0/IntroTimeline/IntroCanvas/SkipIntroButton", "Skip intro");
  // Lets the level's end play out before Next is clicked; a button that is not yet clickable would
  // stop the session.
  session.seconds(1.6);
  session.say_panel();
  session.click("Canvas/LevelCompletePanel/NextButton", "Next");
  session.wait_for_scene("MainMenu");
  session.say_panel();
  // Switches from the missions page to the list of days, where the button for day 1 is.
  session.click(missions + "DaysButton", "the list of days");
  session.click(days + "LevelButton1", "day 1, the outer yard");
  session.click(missions + "Day1Missions/MissionButton1", "mission 1");
  session.wait_for_scene("GamePlay1");
  session.seconds(3);
  log::info("{} the agent completes the mission", demo_moment());
  // The mission is not played: the screen manager is told directly that the level is complete. No
  // click is involved, so the keys have to be compared by hand afterwards.
  Guimanager::instance->OnlevelComplete();
  session.report_keys();
  session.seconds(1.6);
  session.say_panel();
  session.click("Canvas/LevelCompletePanel/NextButton", "Next");
  session.wait_for_scene("MainMenu");
  session.say_panel();
}

}  // namespace

int run_session_demo(const DemoOptions& options) {
  log::info(
      "Gallows is running headless: this is a narrated session of the game at a fixed {:.4f} s "
      "per frame; its progress is kept in memory only.",
      kFrameTime);
  // The empty data directory keeps the settings in memory, so options.data_dir is deliberately not
  // passed on.
  EngineOptions engine_options{options.assets_dir, {}, kFrameTime};
  if (options.seed) engine_options.seed = *options.seed;
  Engine engine(std::move(engine_options));
  Session session(engine);
  try {
    play(session, engine);
  } catch (const SessionStopped& stopped) {
    // Other exceptions are not caught here and pass on to the caller.
    log::error("{} the session cannot go on: {}", demo_moment(), stopped.what());
    return 1;
  }
  log::info("{} the session ends back at the level selection", demo_moment());
  return 0;
}

}  // namespace gallows
