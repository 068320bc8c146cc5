/*
 * Turns the object references of scene and prefab files into live GameObject pointers.
 * resolve_object tells the form of a reference apart, then hands a path to at_path or looks an id
 * up in the scope's table. The scope decides where a path starts: inside the prefab instance when
 * a prefab is named, otherwise at the active scene's roots. A reference that finds nothing raises
 * BindingError, while JSON null validly means no object.
 */
#include "platform/core/engine.h"
#include "platform/data/json_text.h"
#include "platform/data/scene_builder_detail.h"

namespace gallows {

GameObject* ScopeResolver::at_path(std::string_view path) const {
  if (!scope_.prefab.empty()) return scope_.root ? find_in_instance(*scope_.root, path) : nullptr;
  // Only the scene being built: a file cannot refer to objects of another scene.
  while (path.starts_with('/')) path.remove_prefix(1);
  if (path.empty()) return nullptr;
  // For "A/B/C" root_name is "A" and rest is "B/C"; without a slash rest stays empty.
  const size_t slash = path.find('/');
  const std::string_view root_name = path.substr(0, slash);
  const std::string_view rest =
      slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  // Roots can share a name, so one that lacks the rest of the path does not end the search.
  for (GameObject* root : engine_.active_scene().roots) {
    if (root->name() != root_name) continue;
    if (Transform* found = root->transform().find(rest)) return &found->game_object();
  }
  return nullptr;
}

GameObject* ScopeResolver::resolve_object(const Value& reference) {
  if (reference.is_null()) return nullptr;
  const std::string within = scope_.prefab.empty() ? "" : " in prefab '" + scope_.prefab + "'";
  if (reference.is_string()) {
    const std::string path = reference.get<std::string>();
    if (GameObject* found = at_path(path)) return found;
    throw BindingError("unresolved reference: there is no object at '" + path + "'" + within);
  }
  // The size check refuses an object that carries further keys next to "id".
  if (reference.is_object() && reference.size() == 1 && reference.contains("id") &&
      reference["id"].is_string()) {
    const std::string id = reference["id"].get<std::string>();
    if (auto it = scope_.ids.find(id); it != scope_.ids.end()) return it->second;
    throw BindingError("unresolved reference: there is no object with id '" + id + "'" + within);
  }
  throw BindingError("expected an object path, {\"id\": ...} or null, got " +
                     json_excerpt(reference));
}

}  // namespace gallows
