#pragma once

// The builder's private records, shared by the files that make up SceneBuilder.

#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

#include "platform/data/registry.h"
#include "platform/data/scene_builder.h"

namespace gallows {

// One file's view of the objects: a scene file sees the scene's roots, a prefab file sees
// its own instance, with "." for the instance root. Ids are unique within a scope.
struct SceneBuilder::Scope {
  std::string file;
  std::string prefab;          // empty for the scene file
  GameObject* root = nullptr;  // the prefab instance's root
  std::map<std::string, GameObject*, std::less<>> ids;
};

struct SceneBuilder::PendingField {
  Component* component = nullptr;
  const FieldInfo* field = nullptr;
  const Value* value = nullptr;
  const Scope* scope = nullptr;  // where references in the value are resolved
};

struct SceneBuilder::Prefab {
  std::filesystem::path file;
  bool missing = false;
  std::optional<Value> document;  // empty when the file is missing or broken
  const Value* root = nullptr;
};

// Resolves references in field values against one scope, as the scene is being built.
class ScopeResolver : public RefResolver {
 public:
  ScopeResolver(Engine& engine, const SceneBuilder::Scope& scope)
      : engine_(engine), scope_(scope) {}
  GameObject* resolve_object(const Value& reference) override;

 private:
  GameObject* at_path(std::string_view path) const;

  Engine& engine_;
  const SceneBuilder::Scope& scope_;
};

// The object at a path below a prefab instance's root; "." is the root itself.
GameObject* find_in_instance(GameObject& root, std::string_view path);

// Calls `report` with each key of `entry` that is not one of `allowed`.
template <class Report>
void check_keys(const Value& entry, std::initializer_list<std::string_view> allowed,
                Report&& report) {
  for (const auto& item : entry.items()) {
    bool known = false;
    for (std::string_view key : allowed) known = known || item.key() == key;
    if (!known) report(item.key());
  }
}

}  // namespace gallows
