/*
 * Parses the command line with CLI11, picks one mode of the program and returns its exit status.
 * The bake-navigation and validate subcommands return before the log file is opened. Otherwise the
 * log is opened and one mode runs, in this order of precedence: screenshot, scenario, headless
 * demo, play. The offline and language settings reach the scenario, screenshot and play modes
 * through a prepare callback that takes an engine, while the demos are handed only the two folders
 * and the seed.
 */
#include "app/command_line.h"

#include <charconv>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/automation/scenario_runner.h"
#include "app/bake_navigation.h"
#include "app/demo/narrated_demo.h"
#include "app/demo/session_demo.h"
#include "app/front/audio/mix_recording.h"
#include "app/front/front_end.h"
#include "app/front/offscreen/screenshot.h"
#include "app/mission_check.h"
#include "app/paths.h"
#include "app/validate_command.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/packages/ads/ad_settings.h"
#include "platform/packages/localization/localization.h"

namespace gallows {
namespace {

// Exit statuses other than 0, together with kGoalNotReached (3) further down. They let a calling
// script tell a faulty scenario file from a scenario that ran but missed a goal, and both from
// other failures.
constexpr int kFailed = 1;
constexpr int kBadScenario = 2;

// CLI11 would wrap "-3" round to a huge unsigned seed and saturate one too large for
// 64 bits; a seed is digits that fit.
const CLI::Validator kWholeNumber(
    [](const std::string& text) {
      // from_chars accepts no minus sign for an unsigned type, so "-3" fails at once, and 2^64
      // gives an out-of-range error. It stops without error at the "x" of "12x", which is why the
      // end pointer is compared too. An empty result tells CLI11 that the text is valid.
      uint64_t value = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      const bool whole = !text.empty() && error == std::errc() && end == text.data() + text.size();
      return whole ? std::string() : "takes a whole number from 0 to 2^64-1, got " + text;
    },
    "N");

// CLI11 writes the parsed options straight into these fields, so a field whose option is absent
// keeps the default given here. Because 0 is also a valid seed, seed_given records whether the
// user chose one.
struct Settings {
  bool headless = false;
  std::string scenario;
  std::string data_dir = default_data_dir().string();
  std::string assets_dir = default_assets_dir().string();
  uint64_t seed = 0;
  bool seed_given = false;
  bool offline = false;
  std::string lang;
  std::string demo = "session";
  std::vector<std::string> validate_files;
};

// The log goes to the data directory as well as the console; without a usable data
// directory the run goes on with the console alone.
void open_log(const std::filesystem::path& data_dir) {
  std::error_code error;
  // An existing directory is no error here, though the call then returns false; hence the test of
  // the error code and not of the result.
  std::filesystem::create_directories(data_dir, error);
  if (error) {
    log::warn(
        "the data directory {} cannot be created ({}); settings and the log file are lost "
        "when the run ends",
        data_dir.string(), error.message());
    return;
  }
  log::open_file(data_dir / "gallows.log");
}

// Applies the device settings of the command line to a new engine.
void prepare_engine(Engine& engine, const Settings& settings) {
  if (settings.offline) engine.app().set_online(false);
  if (!settings.lang.empty()) localization::set_language_override(engine, settings.lang);
}

constexpr int kGoalNotReached = 3;

// Names in a scene may hold any bytes; the document must still be valid JSON.
bool print_document(const Value& document) {
  std::cout << document.dump(2, ' ', false, Value::error_handler_t::replace) << std::endl;
  // The endl above flushes, so a write that failed, say on a full disk, already shows in the
  // stream's state and can become a failing exit status.
  return static_cast<bool>(std::cout);
}

// A run that stopped early: the snapshots taken so far, then one line on standard error
// (`heading: FILE: reason`) that the log file keeps too.
int report_stopped_run(const Settings& settings, const ScenarioStop& stop, const char* heading,
                       int status) {
  // The snapshots go to standard output and the reason to standard error, so a reader of the
  // output meets nothing but JSON. The print result is dropped because the run already ends with a
  // failing status.
  if (const Value* output = stop.output_so_far()) print_document(*output);
  std::string line = std::string(heading) + ": ";
  const std::string what = stop.what();
  // Faults of the file itself already name it.
  if (what.rfind(settings.scenario, 0) != 0) line += settings.scenario + ": ";
  line += what;
  // The file log keeps why the run stopped; the console gets the one line below.
  log::set_console(false);
  // The line is passed as an argument, not as the format, because it can quote JSON whose braces
  // would be read as format fields.
  log::error("{}", line);
  log::set_console(true);
  std::cerr << "gallows: " << line << std::endl;
  return status;
}

int run_scenario_file(const Settings& settings, const std::filesystem::path& audio_out) {
  ScenarioOptions options;
  options.assets_dir = settings.assets_dir;
  options.data_dir = settings.data_dir;
  // Left unset without --seed, so that the scenario's own seed stays in force.
  if (settings.seed_given) options.seed = settings.seed;
  options.prepare = [&settings, &audio_out](Engine& engine) {
    prepare_engine(engine, settings);
    front::record_headless_audio(engine, audio_out);
  };
  try {
    const Value scenario = read_scenario_file(settings.scenario);
    return print_document(run_scenario(scenario, options)) ? 0 : kFailed;
  } catch (const StepGoalNotReached& e) {
    return report_stopped_run(settings, e, "step did not reach its goal", kGoalNotReached);
  } catch (const ScenarioError& e) {
    return report_stopped_run(settings, e, "bad scenario", kBadScenario);
  } catch (const std::exception& e) {
    // Any other standard exception is only logged, with no partial document printed, and gives the
    // general failure status.
    log::error("the scenario run failed: {}", e.what());
    return kFailed;
  }
}

}  // namespace

int run_command_line(int argc, char** argv) {
  Settings settings;
  CLI::App app{"Gallows: a stealth and puzzle game.", "gallows"};
  app.add_flag("--headless", settings.headless,
               "Run without a window at a fixed frame time (the narrated demo, or --scenario)");
  app.add_option("--scenario", settings.scenario,
                 "Run this scenario headless and print one JSON document on standard output");
  app.add_option("--data-dir", settings.data_dir, "Where settings and the log file live")
      ->capture_default_str();
  app.add_option("--seed", settings.seed, "Seed of the random generator (overrides the scenario's)")
      ->check(kWholeNumber);
  app.add_option("--assets", settings.assets_dir, "The assets folder")->capture_default_str();
  app.add_flag("--offline", settings.offline, "Start with the device offline (no internet)");
  app.add_option("--lang", settings.lang,
                 "The player's language code (e.g. de), over the system locale and a scenario's "
                 "\"lang\"");
  app.add_option("--demo", settings.demo,
                 "Which narrated demo runs without a scenario: a session of the game, or the "
                 "engine's own demo scene")
      ->check(CLI::IsMember({"session", "engine"}))
      ->capture_default_str();
  CLI::App* validate = app.add_subcommand(
      "validate",
      "Check scene and prefab files; no files: every scene of the build list and every prefab");
  validate->add_option("files", settings.validate_files, "Scene or prefab files");
  bool validate_missions = false;
  validate->add_flag(
      "--missions", validate_missions,
      "Check the level scene's missions (spawn point, finish, door puzzles) instead");
  // Fallthrough hands options the subcommand does not know to the main app, so "validate --assets
  // DIR" works as well as "--assets DIR validate".
  validate->fallthrough();
  CLI::App* bake = app.add_subcommand(
      "bake-navigation",
      "Write the navigation mesh of every scene and mission into the assets' navigation folder");
  bake->fallthrough();

  front::FrontOptions front;
  front::add_front_options(app, front);
  // The simulated ad networks; these override a scenario's "ads" settings.
  double ad_fill = 1, ad_latency = 0.5, ad_length = 5;
  bool ad_reward_after_close = false;
  app.add_option("--ad-fill", ad_fill, "Chance (0-1) that an advert load fills");
  app.add_option("--ad-latency", ad_latency, "Seconds of real time an advert load takes");
  app.add_option("--ad-length", ad_length, "Seconds a full-screen advert lasts");
  app.add_flag("--ad-reward-after-close", ad_reward_after_close,
               "A finished rewarded video reports closed before rewarded");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 reports a request for help as a ParseError as well. Its exit() prints the help or the
    // error and returns 0 only for the former; the library's various error codes all become 1.
    return app.exit(e) == 0 ? 0 : kFailed;
  }
  settings.seed_given = app.count("--seed") > 0;
  // An override is filled in only when its option was given, so the defaults 1, 0.5 and 5 shown
  // above do not displace a scenario's "ads" settings. The reward flag can only switch the
  // behaviour on.
  ads::AdSettingOverrides ad_overrides;
  if (app.count("--ad-fill")) ad_overrides.fill = ad_fill;
  if (app.count("--ad-latency")) ad_overrides.latency = ad_latency;
  if (app.count("--ad-length")) ad_overrides.length = ad_length;
  if (ad_reward_after_close) ad_overrides.reward_after_close = true;
  try {
    ads::set_command_line_settings(ad_overrides);
  } catch (const std::invalid_argument& e) {
    std::cerr << "gallows: " << e.what() << std::endl;
    return kFailed;
  }

  if (bake->parsed()) return run_bake_navigation(settings.assets_dir, std::cout, std::cerr);
  if (validate->parsed()) {
    std::vector<std::filesystem::path> files(settings.validate_files.begin(),
                                             settings.validate_files.end());
    if (validate_missions)
      return run_mission_check(files, settings.assets_dir, std::cout, std::cerr);
    return run_validate(files, settings.assets_dir, std::cout, std::cerr);
  }

  open_log(settings.data_dir);
  DemoOptions demo{settings.assets_dir, settings.data_dir, std::nullopt};
  if (settings.seed_given) demo.seed = settings.seed;
  // Shared by two branches below: --headless calls it directly, and the play command takes it as
  // the fallback for a machine without a display.
  auto run_demo = [&] {
    return settings.demo == "engine" ? run_narrated_demo(demo) : run_session_demo(demo);
  };
  front.assets_dir = settings.assets_dir;
  front.data_dir = settings.data_dir;
  front.scenario = settings.scenario;
  if (settings.seed_given) front.seed = settings.seed;
  // Holds settings by reference, which is sound because front is used only within this function,
  // where settings is still alive.
  front.prepare = [&settings](Engine& engine) { prepare_engine(engine, settings); };

  int status = 0;
  // The screenshot is tested before the scenario, so with both options given the screenshot mode
  // runs and receives the scenario path through front.scenario.
  if (!front.screenshot.empty()) {
    status = front::run_screenshot(front);
  } else if (!settings.scenario.empty()) {
    // A scenario always runs headless, with or without --headless.
    status = run_scenario_file(settings, front.audio_out);
  } else if (settings.headless) {
    status = run_demo();
  } else {
    // The play command: a window, or the narrated demo where there is no display.
    status = front::run_play(front, run_demo);
  }
  log::close_file();
  return status;
}

}  // namespace gallows
