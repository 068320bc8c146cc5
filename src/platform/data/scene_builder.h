#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/registry.h"
#include "platform/data/scene_loader.h"

namespace gallows {

class Component;

// Builds objects from scene and prefab data in two passes: first every object and
// component (prefab instances included), then every field value, so that a reference may
// name any object of the file, before or after the one that holds it. The caller keeps
// activation suspended from the first pass to the end of the second.
class SceneBuilder {
 public:
  SceneBuilder(Engine& engine, std::filesystem::path prefab_dir,
               std::vector<LoadProblem>& problems);
  ~SceneBuilder();
  SceneBuilder(const SceneBuilder&) = delete;
  SceneBuilder& operator=(const SceneBuilder&) = delete;

  // First pass over a scene file's objects, as roots of the engine's active scene.
  void add_scene(const SceneFile& scene);
  // First pass over one instance of a prefab under `parent` (nullptr: a scene root).
  GameObject* add_prefab(std::string_view name, Transform* parent);
  // Second pass: sets every field value gathered so far.
  void set_fields();

  // The builder's records (scene_builder_detail.h).
  struct Scope;
  struct PendingField;
  struct Prefab;

 private:
  // Names the root of a prefab instance: the instance's own name wins over the name in
  // the prefab file, which wins over the prefab's name.
  struct Naming {
    const std::string* rename = nullptr;
    const std::string* fallback = nullptr;
  };

  GameObject* build_entry(const Value& entry, Transform* parent, Scope& scope,
                          const std::string& slot, Naming naming);
  GameObject* build_object(const Value& entry, Transform* parent, Scope& scope,
                           const std::string& slot, Naming naming);
  GameObject* build_instance(const Value& entry, Transform* parent, Scope& scope,
                             const std::string& slot, Naming naming);
  GameObject* instantiate(const std::string& prefab, Transform* parent, const std::string& where,
                          const std::string& referring_file, Naming naming);
  void apply_settings(const Value& entry, GameObject& object, Scope& scope);
  void apply_transform(const Value& transform, GameObject& object, const Scope& scope);
  void build_component(const Value& entry, GameObject& object, Scope& scope, size_t index);
  void queue_fields(Component& component, const Value& fields, const Scope& scope);
  void apply_overrides(const Value& overrides, GameObject& root, Scope& scope,
                       const std::string& prefab);
  const Prefab& load_prefab(const std::string& name);
  void report(const std::string& file, std::string path, std::string reason);
  void report_field(const PendingField& pending, const std::string& reason);

  Engine& engine_;
  std::filesystem::path prefab_dir_;
  std::vector<LoadProblem>& problems_;
  std::vector<std::unique_ptr<Scope>> scopes_;
  std::vector<PendingField> pending_;
  std::map<std::string, std::unique_ptr<Prefab>, std::less<>> prefabs_;
  std::vector<std::string> prefab_chain_;  // prefabs being built, outermost first
};

// Whether a prefab name names a file in the prefab folder and nothing else.
bool is_plain_prefab_name(std::string_view name);

}  // namespace gallows
