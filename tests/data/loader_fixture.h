#pragma once

#include <string>

#include "core/engine_fixture.h"
#include "data/loader_components.h"
#include "platform/data/assets.h"
#include "platform/data/registry.h"

namespace gallows::testing {

// An engine whose asset folder is tests/fixtures, so prefabs come from
// tests/fixtures/prefabs; the previous folder is put back afterwards.
class LoaderTest : public EngineTest {
 protected:
  LoaderTest() : previous_root_(AssetLibrary::instance().root()) {
    AssetLibrary::instance().set_root(fixtures());
    LoaderLog::entries().clear();
  }
  ~LoaderTest() override { AssetLibrary::instance().set_root(previous_root_); }

  static std::string fixtures() { return GALLOWS_TEST_FIXTURES; }
  static std::string scene_file(const std::string& name) {
    return fixtures() + "/scenes/" + name + ".json";
  }
  static std::string prefab_file(const std::string& name) {
    return fixtures() + "/prefabs/" + name + ".json";
  }

  GameObject& object(const std::string& path) {
    GameObject* found = engine.find_path(path);
    if (!found) throw std::runtime_error("no object at " + path);
    return *found;
  }
  template <class T>
  T& component(const std::string& path) {
    T* found = object(path).get_component<T>();
    if (!found) throw std::runtime_error("no such component at " + path);
    return *found;
  }
  // A field read back through the registry, as the runner and inspector read it.
  static Value field(const Component& c, const std::string& name) {
    const FieldInfo* info = c.type().field(name);
    if (!info) throw std::runtime_error("no field " + name);
    return info->get(&c);
  }
  // The path an object reference reads as, or null.
  static Value ref_path(const Value& encoded) {
    return encoded.is_null() ? Value() : encoded.at("path");
  }

 private:
  std::filesystem::path previous_root_;
};

}  // namespace gallows::testing
