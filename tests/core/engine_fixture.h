#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace gallows::testing {

// An engine with an in-memory store, a fixed frame time and a clean log capture.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { log::clear_capture(); }

  void frames(int count, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) engine.frame(dt);
  }
  // Log lines of one level that contain `text`.
  int logged(LogLevel level, const std::string& text) const {
    int n = 0;
    for (const auto& e : log::capture())
      if (e.level == level && e.text.find(text) != std::string::npos) ++n;
    return n;
  }
  // Builds a scene the way a scene load does: hooks run once everything exists.
  template <class Build>
  void load_scene(const std::string& name, int index, Build build) {
    engine.begin_scene_replacement(name, index, "");
    engine.suspend_activation();
    build();
    engine.resume_activation();
    engine.finish_scene_replacement();
  }

  Engine engine{EngineOptions{}};
};

// Records hook calls as "object.hook" into a shared journal.
class Journal {
 public:
  static std::vector<std::string>& entries() {
    static std::vector<std::string> e;
    return e;
  }
  static void add(const Component& c, const std::string& what) {
    entries().push_back(c.game_object().name() + "." + what);
  }
  static void clear() { entries().clear(); }
};

class Recorder : public Component {
 public:
  void awake() override { Journal::add(*this, "awake"); }
  void on_enable() override { Journal::add(*this, "enable"); }
  void start() override { Journal::add(*this, "start"); }
  void update() override { Journal::add(*this, "update"); }
  void on_disable() override { Journal::add(*this, "disable"); }
  void on_destroy() override { Journal::add(*this, "destroy"); }
};

}  // namespace gallows::testing
