// The monkey soak: random clicks, touches, drags and keys over the game's three scenes,
// from a fixed seed, through the headless runner. It passes when the run ends as a run
// should (no crash, no sanitizer report under the asan preset, no exception out of the
// runner); the errors the game logged on the way are listed for whoever reads the output.
//
// Short in CI. By hand, for as long as you like (any seed):
//   GALLOWS_SOAK_ACTIONS=200000 GALLOWS_SOAK_SEED=7 build/asan/tests/test_app
//       --gtest_filter='MonkeySoak*'
#include <cstdlib>
#include <map>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "process.h"
#include "runner_support.h"

namespace gallows::app_test {
namespace {

uint64_t setting(const char* name, uint64_t otherwise) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtoull(text, nullptr, 10) : otherwise;
}

class Monkey {
 public:
  explicit Monkey(uint64_t seed) : random_(seed) {}

  Value steps(uint64_t actions) {
    Value steps = Value::array();
    for (uint64_t i = 0; i < actions; ++i) {
      if (i % 150 == 0) {
        // A scene the game itself asked for may still be on its way: let it land first.
        steps.push_back({{"frames", 2}});
        steps.push_back({{"open", kScenes[pick(3)]}});
      }
      act(steps);
    }
    steps.push_back({{"snapshot", "end"}});
    return steps;
  }

 private:
  static constexpr const char* kScenes[] = {"MainMenu", "Tutorial", "GamePlay1"};
  static constexpr const char* kKeys[] = {"w", "a",     "s",     "d",      "c",     "e",
                                          "f", "space", "enter", "escape", "shift", "1",
                                          "2", "up",    "down",  "left",   "right", "tab"};

  size_t pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random_); }
  Value point() {
    return Value::array({static_cast<int>(pick(1920)), static_cast<int>(pick(1080))});
  }

  void act(Value& steps) {
    switch (pick(10)) {
      case 0:
      case 1:
      case 2:
        steps.push_back({{"click", point()}});
        break;
      case 3:
      case 4: {
        // One or two fingers down, a few moves each, then up, all within this action.
        const int fingers = 1 + static_cast<int>(pick(2));
        for (int f = 0; f < fingers; ++f)
          steps.push_back({{"touch", point()}, {"phase", "began"}, {"finger", f}});
        for (size_t move = pick(6); move > 0; --move) {
          for (int f = 0; f < fingers; ++f)
            steps.push_back({{"touch", point()}, {"phase", "moved"}, {"finger", f}});
          steps.push_back({{"frames", 1}});
        }
        for (int f = 0; f < fingers; ++f)
          steps.push_back(
              {{"touch", point()}, {"phase", pick(8) == 0 ? "canceled" : "ended"}, {"finger", f}});
        steps.push_back({{"frames", 2}});
        break;
      }
      case 5:
        steps.push_back({{"drag", point()}, {"to", point()}, {"moves", 1 + pick(12)}});
        break;
      case 6:
      case 7: {
        const char* key = kKeys[pick(std::size(kKeys))];
        if (pick(3) == 0) {
          steps.push_back({{"key", key}, {"down", true}});
          steps.push_back({{"frames", 1 + pick(20)}});
          steps.push_back({{"key", key}, {"down", false}});
        } else {
          steps.push_back({{"key", key}, {"press", true}});
        }
        break;
      }
      default:
        steps.push_back({{"frames", 1 + pick(30)}});
        break;
    }
  }

  std::mt19937_64 random_;
};

TEST(MonkeySoak, RandomInputOverTheThreeScenesEndsAsARunShould) {
  const uint64_t seed = setting("GALLOWS_SOAK_SEED", 1);
  const uint64_t actions = setting("GALLOWS_SOAK_ACTIONS", 600);
  TempDir data;
  ScenarioOptions options;
  options.assets_dir = default_assets_dir();
  options.data_dir = data.path();
  // Adverts come and go on their own, so that none holds the game for the whole soak.
  const Value scenario = {
      {"seed", seed}, {"ads", {{"length", 0.5}}}, {"steps", Monkey(seed).steps(actions)}};
  log::set_console(false);
  Value out;
  try {
    out = run_scenario(scenario, options);
  } catch (const ScenarioStop& stop) {
    log::set_console(true);
    FAIL() << "the monkey's own scenario stopped: " << stop.what();
  }
  log::set_console(true);
  ASSERT_EQ(out.at("result"), "ok");
  const Value& end = out.at("snapshots").back();
  std::map<std::string, int> errors;
  int clicks_that_did_something = 0, clicks = 0;
  for (const Value& line : end.at("log")) {
    const std::string text = line.at("text").get<std::string>();
    if (line.at("level") == "error") ++errors[text.substr(0, 160)];
    if (text.rfind("click at", 0) == 0) ++clicks;
  }
  for (const Value& step : scenario.at("steps"))
    clicks_that_did_something += step.contains("click");
  clicks_that_did_something -= clicks;
  std::cout << "soak: seed " << seed << ", " << actions << " actions, " << end.at("frame")
            << " frames, " << clicks_that_did_something << " clicks that ran a handler; "
            << errors.size() << " distinct errors logged\n";
  for (const auto& [text, count] : errors) std::cout << "  " << count << " x " << text << "\n";
}

}  // namespace
}  // namespace gallows::app_test
