// Prefab instances: reading prefab files, building their trees, applying overrides.
#include "platform/core/engine.h"
#include "platform/data/json_text.h"
#include "platform/data/scene_builder.h"
#include "platform/data/scene_builder_detail.h"
#include "platform/data/scene_json.h"

namespace gallows {

// The name is joined to the prefab folder and ".json", so a separator or ".." could lead out of
// that folder, and a zero byte would end the name early in system calls.
bool is_plain_prefab_name(std::string_view name) {
  // Prefab names come from data; they may name a file of the prefab folder, never a path.
  return !name.empty() && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

// "." is the root itself, "./Body" and "Body" name the same child, and an empty path finds
// nothing.
GameObject* find_in_instance(GameObject& root, std::string_view path) {
  if (path == ".") return &root;
  if (path.empty()) return nullptr;
  if (path.starts_with("./")) path.remove_prefix(2);
  Transform* found = root.transform().find(path);
  return found ? &found->game_object() : nullptr;
}

// There is no outer entry here, so problems are reported against the prefab's own file, and the
// empty Naming lets the prefab's name serve as the fallback.
GameObject* SceneBuilder::add_prefab(std::string_view name, Transform* parent) {
  const std::string prefab(name);
  const std::string where = (parent ? parent->game_object().path() + "/" : "") + prefab;
  return instantiate(prefab, parent, where, (prefab_dir_ / (prefab + ".json")).string(), {});
}

// Builds the prefab's tree first, then lays this entry's settings and overrides over it, in that
// order. A bad "name" is reported but does not stop the build; a bad "prefab" or a failed
// instantiate returns nullptr.
GameObject* SceneBuilder::build_instance(const Value& entry, Transform* parent, Scope& scope,
                                         const std::string& slot, Naming naming) {
  const Value& prefab_value = entry["prefab"];
  if (!prefab_value.is_string()) {
    report(scope.file, slot, "\"prefab\" must be a prefab name, got " + json_kind(prefab_value));
    return nullptr;
  }
  const std::string prefab = prefab_value.get<std::string>();
  std::string own_name;
  if (const auto name = entry.find("name"); name != entry.end()) {
    if (name->is_string()) {
      own_name = name->get<std::string>();
      // A name handed down by an outer instance wins over the entry's own. Naming holds a pointer,
      // so own_name has to stay alive until instantiate has returned.
      if (!naming.rename) naming.rename = &own_name;
    } else {
      report(scope.file, slot, "\"name\" must be a string, got " + json_kind(*name));
    }
  }
  const std::string shown = naming.rename ? *naming.rename : prefab;
  const std::string where = (parent ? parent->game_object().path() + "/" : "") + shown;
  check_keys(entry, {"prefab", "name", "id", "tag", "layer", "active", "transform", "overrides"},
             [&](const std::string& key) {
               report(scope.file, where, "unknown key '" + key + "' in a prefab instance");
             });

  GameObject* root = instantiate(prefab, parent, where, scope.file, naming);
  // instantiate has already reported a bad name, a cycle or an unusable file, so nothing is added
  // here.
  if (!root) return nullptr;
  apply_settings(entry, *root, scope);
  if (const auto overrides = entry.find("overrides"); overrides != entry.end())
    apply_overrides(*overrides, *root, scope, prefab);
  return root;
}

GameObject* SceneBuilder::instantiate(const std::string& prefab, Transform* parent,
                                      const std::string& where, const std::string& referring_file,
                                      Naming naming) {
  if (!is_plain_prefab_name(prefab)) {
    report(referring_file, where, "'" + prefab + "' is not a valid prefab name");
    return nullptr;
  }
  // prefab_chain_ holds the prefabs now being built, outermost first. If A contains B and B
  // contains A, the chain is A, B and the message ends in "A -> B -> A". Without this check the
  // recursion would not end. Only open prefabs count, so using one twice side by side is allowed.
  for (const std::string& open : prefab_chain_) {
    if (open != prefab) continue;
    std::string chain;
    for (const std::string& name : prefab_chain_) chain += name + " -> ";
    report(referring_file, where, "prefab '" + prefab + "' contains itself: " + chain + prefab);
    return nullptr;
  }
  const Prefab& loaded = load_prefab(prefab);
  if (!loaded.root) {
    report(referring_file, where,
           loaded.missing ? "unknown prefab '" + prefab + "': there is no " + loaded.file.string()
                          : "prefab '" + prefab + "' cannot be used: its file is broken");
    return nullptr;
  }
  // Each instance has a scope of its own, even for the same prefab. It is allocated separately, so
  // the reference below stays valid when nested instances add more scopes.
  scopes_.push_back(std::make_unique<Scope>());
  Scope& scope = *scopes_.back();
  scope.file = loaded.file.string();
  scope.prefab = prefab;
  prefab_chain_.push_back(prefab);
  GameObject* root = build_entry(*loaded.root, parent, scope, where,
                                 {naming.rename, naming.fallback ? naming.fallback : &prefab});
  // Closes this prefab again; otherwise its next use beside this one would be taken for a cycle.
  prefab_chain_.pop_back();
  scope.root = root;
  return root;
}

// Reads each prefab file at most once per builder. The slot is filled before the checks, so a
// missing or broken file is remembered too, with a null root. Its problems are then reported once,
// while each instance that refers to it still gets its own message from instantiate.
const SceneBuilder::Prefab& SceneBuilder::load_prefab(const std::string& name) {
  auto& slot = prefabs_[name];
  if (slot) return *slot;
  slot = std::make_unique<Prefab>();
  Prefab& prefab = *slot;
  prefab.file = prefab_dir_ / (name + ".json");
  std::error_code error;
  if (!std::filesystem::exists(prefab.file, error)) {
    prefab.missing = true;
    return prefab;
  }
  auto document = read_json_file(prefab.file, problems_);
  if (!document) return prefab;
  const std::string file = prefab.file.string();
  if (!document->is_object()) {
    report(file, "", "a prefab file holds one object: {\"prefab\": NAME, \"root\": {...}}");
    return prefab;
  }
  check_keys(*document, {"prefab", "root"}, [&](const std::string& key) {
    report(file, "", "unknown key '" + key + "' in a prefab file");
  });
  const auto declared = document->find("prefab");
  // A wrong or absent name is reported, but loading goes on and the prefab can still be built.
  if (declared == document->end() || *declared != name)
    report(file, "", "\"prefab\" must be the file's own name, \"" + name + "\"");
  const auto root = document->find("root");
  if (root == document->end() || !root->is_object()) {
    report(file, "", "a prefab file needs a \"root\" object");
    return prefab;
  }
  prefab.document = std::move(document);
  // Points into the document stored on the line above, so the two must live together. It is set
  // last: a null root is what tells instantiate that the prefab cannot be used.
  prefab.root = &(*prefab.document)["root"];
  return prefab;
}

// Handles each override by itself: a faulty one is reported and skipped, and the rest still apply.
// "active" takes effect at once, while "fields" are only queued. Problems are reported against the
// outer file, which holds the overrides.
void SceneBuilder::apply_overrides(const Value& overrides, GameObject& root, Scope& scope,
                                   const std::string& prefab) {
  const std::string base = root.path();
  if (!overrides.is_array()) {
    report(scope.file, base, "\"overrides\" must be a list, got " + json_kind(overrides));
    return;
  }
  for (size_t i = 0; i < overrides.size(); ++i) {
    const Value& entry = overrides[i];
    const std::string slot = base + ":overrides[" + std::to_string(i) + "]";
    if (!entry.is_object() || !entry.contains("target") || !entry["target"].is_string()) {
      report(scope.file, slot, "an override needs a \"target\" such as \"Body\" or \"Body:Type\"");
      continue;
    }
    check_keys(entry, {"target", "fields", "active"}, [&](const std::string& key) {
      report(scope.file, slot, "unknown key '" + key + "' in an override");
    });
    const std::string target = entry["target"].get<std::string>();
    // "Body/Arm:Type" splits into "Body/Arm" and "Type". Without a colon the whole text is the
    // object path. ":Type" leaves an empty path, which finds nothing, so a component on the root
    // is written ".:Type".
    const size_t colon = target.rfind(':');
    const std::string object_part = target.substr(0, colon);
    const std::string type_part = colon == std::string::npos ? "" : target.substr(colon + 1);
    GameObject* object = find_in_instance(root, object_part);
    if (!object) {
      report(scope.file, base + "/" + object_part,
             "override target '" + target + "' is not part of prefab '" + prefab + "'");
      continue;
    }
    Component* component = nullptr;
    if (!type_part.empty()) {
      component = object->get_component(type_part);
      if (!component) {
        report(scope.file, object->path() + ":" + type_part,
               "override target '" + target + "' names no component of '" + object->path() + "'");
        continue;
      }
    }
    if (const auto active = entry.find("active"); active != entry.end()) {
      // A bad "active" does not end the entry; its "fields" are still looked at below.
      if (component) {
        report(scope.file, object->path() + ":" + type_part,
               "\"active\" applies to objects; set the component's \"enabled\" field instead");
      } else if (!active->is_boolean()) {
        report(scope.file, object->path(),
               "\"active\" must be true or false, got " + json_excerpt(*active));
      } else {
        object->set_active(active->get<bool>());
      }
    }
    if (const auto fields = entry.find("fields"); fields != entry.end()) {
      if (!component) {
        report(scope.file, object->path(),
               "\"fields\" need a component: name the target as '" + object_part + ":Type'");
      } else {
        // Written in the outer file, so its references are resolved there too.
        queue_fields(*component, *fields, scope);
      }
    }
  }
}

}  // namespace gallows
