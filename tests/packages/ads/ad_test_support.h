#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/packages/ads/ad_simulation.h"

namespace gallows::ads_test {

// One journal entry in a line: "call primary load interstitial unit-1",
// "event video skipped rewardedVideo", with "(ignored: why)" where the SDK ignored a call.
inline std::string journal_line(const Value& entry) {
  std::string line = entry.contains("call") ? "call " : "event ";
  line += entry.at("sdk").get<std::string>() + " ";
  line += entry.contains("call") ? entry.at("call").get<std::string>()
                                 : entry.at("event").get<std::string>();
  for (const char* key : {"ad", "unit", "placement", "app_id", "game_id", "position"}) {
    if (entry.contains(key)) line += " " + entry.at(key).get<std::string>();
  }
  if (entry.contains("ignored"))
    line += " (ignored: " + entry.at("ignored").get<std::string>() + ")";
  return line;
}

// An engine with its ad networks at the headless defaults, a fixed frame time and a clean
// log capture.
class AdTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  AdTest() { log::clear_capture(); }

  void frames(int count) {
    for (int i = 0; i < count; ++i) engine.frame(kFrame);
  }
  // Whole frames covering that much real time.
  void seconds(double s) { frames(static_cast<int>(std::ceil(s / kFrame - 1e-6))); }

  void set(auto change) {
    ads::AdSimulationSettings s = sim.settings();
    change(s);
    sim.set_settings(s);
  }

  // The journal since the last call, one line per entry.
  std::vector<std::string> journal() {
    std::vector<std::string> lines;
    for (const Value& entry : sim.take_journal()) lines.push_back(journal_line(entry));
    return lines;
  }
  // How many entries since the last drain start with `prefix`; drains.
  int count(const std::string& prefix) {
    int n = 0;
    for (const std::string& line : journal())
      if (line.rfind(prefix, 0) == 0) ++n;
    return n;
  }

  int logged(LogLevel level, const std::string& text) const {
    int n = 0;
    for (const auto& e : log::capture())
      if (e.level == level && e.text.find(text) != std::string::npos) ++n;
    return n;
  }
  int logged_exactly(const std::string& text) const {
    int n = 0;
    for (const auto& e : log::capture())
      if (e.text == text) ++n;
    return n;
  }

  Engine engine{EngineOptions{}};
  ads::AdSimulation& sim = ads::AdSimulation::of(engine);
  ads::PrimaryAdSdk& primary = sim.primary();
  ads::VideoAdSdk& video = sim.video();
};

}  // namespace gallows::ads_test
