#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/data/value.h"
#include "platform/packages/analytics/analytics_recorder.h"

namespace gallows::analytics_test {

namespace fs = std::filesystem;

// A fresh data directory per test and an engine that keeps its data there; `relaunch()`
// ends the engine and starts a new one on the same directory, like a second game launch.
class DataDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "gallows-analytics-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    log::set_console(false);
    log::clear_capture();
    launch();
  }
  void TearDown() override {
    engine_.reset();
    log::set_console(true);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  void launch() { engine_ = std::make_unique<Engine>(EngineOptions{.data_dir = dir_}); }
  void relaunch() {
    engine_.reset();
    launch();
  }

  Engine& engine() { return *engine_; }
  analytics::AnalyticsRecorder& recorder() {
    auto* r = engine_->subsystem<analytics::AnalyticsRecorder>();
    if (!r) throw std::runtime_error("the engine has no analytics recorder");
    return *r;
  }
  fs::path journal() const { return dir_ / analytics::AnalyticsRecorder::kFileName; }

  // Every line of the journal, each launch's {"launch": ...} line included.
  std::vector<std::string> all_journal_lines() const {
    std::vector<std::string> lines;
    std::ifstream in(journal());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // The event lines of the journal, without the launch lines.
  std::vector<std::string> journal_lines() const {
    std::vector<std::string> lines;
    for (std::string& line : all_journal_lines())
      if (line.rfind("{\"launch\":", 0) != 0) lines.push_back(std::move(line));
    return lines;
  }
  // The names of the events taken from the recorder since the last call.
  std::vector<std::string> recent_names() {
    std::vector<std::string> names;
    for (const Value& event : recorder().take_recent()) names.push_back(event["name"]);
    return names;
  }
  int logged(LogLevel level, const std::string& text) const {
    int n = 0;
    for (const auto& e : log::capture())
      if (e.level == level && e.text.find(text) != std::string::npos) ++n;
    return n;
  }

  fs::path dir_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace gallows::analytics_test
