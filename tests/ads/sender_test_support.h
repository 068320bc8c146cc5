#pragma once

#include <functional>
#include <string>

#include "packages/analytics/analytics_test_support.h"
#include "platform/core/engine.h"

namespace gallows::analytics_test {

// Data-directory engine that can open scenes the way a scene load does: the old scene's
// objects go, the new ones are built, then their hooks run.
class SceneTest : public DataDirTest {
 protected:
  void open_scene(const std::string& name, int index, const std::function<void()>& build) {
    engine().begin_scene_replacement(name, index, "");
    engine().suspend_activation();
    build();
    engine().resume_activation();
    engine().finish_scene_replacement();
    engine().frame(1.0f / 60.0f);
  }

  template <class T>
  int count_components() {
    int n = 0;
    engine().for_each_object([&](GameObject& o) {
      if (o.get_component<T>()) ++n;
    });
    return n;
  }
};

}  // namespace gallows::analytics_test
