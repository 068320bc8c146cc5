/*
 * Turns a running engine's interface and scene into a PNG, either as a scenario step or as a whole
 * command-line run. The command-line run does not draw by itself: it builds or reads a scenario,
 * appends a screenshot step to it and hands it to the scenario runner, which comes back to the
 * step function here. Failures travel back as ScenarioError and end as the process status.
 */
#include "app/front/offscreen/screenshot.h"

#include <iostream>

#include "app/automation/scenario_runner.h"
#include "app/automation/scenario_steps.h"
#include "app/front/offscreen/offscreen_renderer.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/data/json_text.h"
#include "platform/ui/ui_layout.h"

namespace gallows::front {
namespace {

constexpr int kFailed = 1;
constexpr int kBadScenario = 2;
// Frames run on the first scene before a screenshot taken without a scenario, so that
// starts have run and opening animations have settled.
constexpr int kSettleFrames = 30;

// {"screenshot": "FILE.png"}: the frame as it stands, drawn offscreen.
void screenshot_step(ScenarioContext& context, const Value& step) {
  check_step_keys(step, {"screenshot"});
  const Value& file = step["screenshot"];
  if (!file.is_string() || file.get<std::string>().empty())
    throw ScenarioError("\"screenshot\" takes the PNG file to write, got " + json_excerpt(file));
  if (!take_screenshot(context.engine(), file.get<std::string>()))
    throw ScenarioError("the screenshot " + file.get<std::string>() + " could not be made");
}

// The step appended by run_screenshot is found under this name, so the name and the key the step
// checks must stay the same.
GALLOWS_SCENARIO_STEP("screenshot", screenshot_step);

}  // namespace

// The renderer is made for this one picture and freed on return. The screen size is cut to whole
// pixels, and the same numbers serve for creating, drawing and logging.
bool take_screenshot(Engine& engine, const std::filesystem::path& file) {
  const Vec2 screen = screen_size_of(engine);
  const int width = static_cast<int>(screen.x), height = static_cast<int>(screen.y);
  auto renderer = OffscreenRenderer::create(engine.options().assets_dir, width, height);
  if (!renderer) return false;
  const RgbaImage frame = renderer->render(engine, width, height);
  if (!write_png(frame, file)) return false;
  log::info("screenshot {} written ({}x{})", file.string(), width, height);
  return true;
}

int run_screenshot(const FrontOptions& options) {
  const ScreenSize size = options.size.value_or(ScreenSize{});
  ScenarioOptions run;
  run.assets_dir = options.assets_dir;
  run.data_dir = options.data_dir;
  run.seed = options.seed;
  const bool own_scenario = !options.scenario.empty();
  // The size is set before the caller's hook and the first scene, so both already see the final
  // screen. A first scene that fails to load does not stop the run.
  run.prepare = [&](Engine& engine) {
    set_screen_size(engine, size.width, size.height);
    if (options.prepare) options.prepare(engine);
    if (!own_scenario && !engine.scenes().load(0))
      log::error("the build list has no first scene; the screenshot shows an empty frame");
  };
  try {
    Value scenario = own_scenario
                         ? read_scenario_file(options.scenario)
                         : Value{{"steps", Value::array({Value{{"frames", kSettleFrames}}})}};
    if (!scenario.is_object())
      throw ScenarioError("a scenario is an object with \"steps\", got " + json_excerpt(scenario));
    // Indexing an object adds a missing key as null, so a scenario of {} becomes an empty list and
    // still yields its screenshot.
    Value& steps = scenario["steps"];
    if (steps.is_null()) steps = Value::array();
    if (!steps.is_array())
      throw ScenarioError("\"steps\": takes a list of steps, got " + json_excerpt(steps));
    // Added last so that the picture shows the state all the other steps left. Without a scenario
    // file the list is then 30 frames followed by the screenshot.
    steps.push_back(Value{{"screenshot", options.screenshot.string()}});
    run_scenario(scenario, run);
    return 0;
  } catch (const ScenarioError& e) {
    const std::string what = e.what();
    // The screenshot step is the last one: its failure is the frame's, not the scenario's.
    if (what.find("(screenshot)") != std::string::npos) {
      std::cerr << "gallows: " << what << std::endl;
      return kFailed;
    }
    std::cerr << "gallows: bad scenario: " << what << std::endl;
    return kBadScenario;
  } catch (const std::exception& e) {
    log::error("the screenshot run failed: {}", e.what());
    return kFailed;
  }
}

}  // namespace gallows::front
