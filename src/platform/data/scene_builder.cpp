/*
 * Turns parsed scene data into live objects and components, then fills in their fields. add_scene
 * walks the "objects" list through build_entry and build_object, which recurses into "children",
 * while build_component creates components and queues their field values. set_fields then works
 * through that queue, resolving each value's references in the scope of the file it came from. The
 * queue holds pointers into the JSON document and into scopes_, so the document must stay alive
 * and unchanged until set_fields has run. Bad data is added to the shared problem list and the
 * walk goes on with the next piece.
 */
#include "platform/data/scene_builder.h"

#include "platform/core/engine.h"
#include "platform/data/json_text.h"
#include "platform/data/scene_builder_detail.h"
#include "platform/data/scene_json.h"
#include "platform/data/type_builder.h"

namespace gallows {
namespace {

// Pose values hold no references.
class NoReferences : public RefResolver {
 public:
  // Decoding a Vec3 takes a resolver like any other field, so poses pass this one. The throw is
  // caught in apply_transform and reported under the key being read.
  GameObject* resolve_object(const Value&) override {
    throw BindingError("a pose holds no references");
  }
};

std::string indexed(const std::string& what, size_t index) {
  return what + "[" + std::to_string(index) + "]";
}

// List codecs prefix their messages with the element index ("[2]: ..."); that index
// belongs in the path, after the field name.
void split_list_index(std::string& reason, std::string& path) {
  // Loops because nested lists stack their prefixes: "[2]: [0]: bad" adds "[2][0]" to the path and
  // leaves "bad" as the reason.
  while (reason.size() > 3 && reason[0] == '[') {
    const size_t close = reason.find("]: ");
    // Only digits between the brackets count as an index. A message that merely starts with a
    // bracket, such as "[]: " or "[x]: ", is left whole.
    if (close == std::string::npos || close == 1 ||
        reason.find_first_not_of("0123456789", 1) != close)
      return;
    path += reason.substr(0, close + 1);
    reason.erase(0, close + 3);
  }
}

}  // namespace

// Keeps references to the engine and the problem list, so both must outlive the builder.
SceneBuilder::SceneBuilder(Engine& engine, std::filesystem::path prefab_dir,
                           std::vector<LoadProblem>& problems)
    : engine_(engine), prefab_dir_(std::move(prefab_dir)), problems_(problems) {}

// Defined here because Scope and Prefab are only declared in the header, and destroying a
// unique_ptr needs the complete type.
SceneBuilder::~SceneBuilder() = default;

void SceneBuilder::report(const std::string& file, std::string path, std::string reason) {
  problems_.push_back({file, std::move(path), std::move(reason)});
}

void SceneBuilder::add_scene(const SceneFile& scene) {
  // Each scope is allocated on its own so that its address holds when scopes_ grows; queued fields
  // point at it.
  scopes_.push_back(std::make_unique<Scope>());
  Scope& scope = *scopes_.back();
  scope.file = scene.file.string();
  const auto objects = scene.document.find("objects");
  // Adds no problem, since read_scene_file has already turned away a document without an "objects"
  // list.
  if (objects == scene.document.end() || !objects->is_array()) return;
  for (size_t i = 0; i < objects->size(); ++i)
    build_entry((*objects)[i], nullptr, scope, indexed("objects", i), {});
}

// `slot` names the entry by its position, such as "objects[2]", for problems found before there is
// an object whose path could be given.
GameObject* SceneBuilder::build_entry(const Value& entry, Transform* parent, Scope& scope,
                                      const std::string& slot, Naming naming) {
  if (!entry.is_object()) {
    report(scope.file, slot, "expected an object, got " + json_kind(entry));
    return nullptr;
  }
  if (entry.contains("prefab")) return build_instance(entry, parent, scope, slot, naming);
  return build_object(entry, parent, scope, slot, naming);
}

GameObject* SceneBuilder::build_object(const Value& entry, Transform* parent, Scope& scope,
                                       const std::string& slot, Naming naming) {
  // The name is chosen in the order rename, the entry's own "name", fallback, "GameObject". With
  // "name": "Door" and a rename of "Gate" the object is called "Gate". A "name" of the wrong type
  // is reported and does not fall back to `fallback`: without a rename the object becomes
  // "GameObject".
  std::string name = "GameObject";
  const auto name_value = entry.find("name");
  if (name_value != entry.end() && name_value->is_string()) {
    name = name_value->get<std::string>();
  } else if (name_value != entry.end()) {
    report(scope.file, slot, "\"name\" must be a string, got " + json_kind(*name_value));
  } else if (naming.fallback) {
    name = *naming.fallback;
  } else if (!naming.rename) {
    report(scope.file, slot, "an object needs a \"name\"");
  }
  if (naming.rename) name = *naming.rename;

  // Created before the rest of the entry is checked, so that later problems can name the object by
  // its real path.
  GameObject* object = engine_.create_object(std::move(name), parent);
  const std::string path = object->path();
  check_keys(entry, {"name", "id", "tag", "layer", "active", "transform", "components", "children"},
             [&](const std::string& key) {
               report(scope.file, path, "unknown key '" + key + "' in an object");
             });
  apply_settings(entry, *object, scope);

  if (const auto components = entry.find("components"); components != entry.end()) {
    if (components->is_array()) {
      for (size_t i = 0; i < components->size(); ++i)
        build_component((*components)[i], *object, scope, i);
    } else {
      report(scope.file, path, "\"components\" must be a list, got " + json_kind(*components));
    }
  }
  if (const auto children = entry.find("children"); children != entry.end()) {
    if (children->is_array()) {
      // A bad child is reported and skipped while its siblings are still built. The recursion goes
      // as deep as the data nests, which read_json_file limits for the documents it reads.
      for (size_t i = 0; i < children->size(); ++i)
        build_entry((*children)[i], &object->transform(), scope, indexed(path + "/children", i),
                    {});
    } else {
      report(scope.file, path, "\"children\" must be a list, got " + json_kind(*children));
    }
  }
  return object;
}

// Every key is optional. A missing one leaves the object's setting as it was, and so does a bad
// one after it is reported.
void SceneBuilder::apply_settings(const Value& entry, GameObject& object, Scope& scope) {
  const std::string path = object.path();
  if (const auto id = entry.find("id"); id != entry.end()) {
    // emplace does not overwrite, so the first object keeps a duplicate id and references by that
    // id go to it. The later object is still built, just without an entry in the scope.
    if (!id->is_string() || id->get<std::string>().empty()) {
      report(scope.file, path, "\"id\" must be a non-empty string, got " + json_excerpt(*id));
    } else if (auto [at, added] = scope.ids.emplace(id->get<std::string>(), &object); !added) {
      report(scope.file, path,
             "duplicate id '" + at->first + "': '" + at->second->path() + "' has it already");
    }
  }
  if (const auto tag = entry.find("tag"); tag != entry.end()) {
    if (tag->is_string()) {
      object.set_tag(tag->get<std::string>());
    } else {
      report(scope.file, path, "\"tag\" must be a string, got " + json_kind(*tag));
    }
  }
  if (const auto layer = entry.find("layer"); layer != entry.end()) {
    // The type test comes first so that get<long> does not run on a string or list. 0 and 31 pass;
    // -1, 32 and 3.0 are reported.
    if (layer->is_number_integer() && layer->get<long>() >= 0 && layer->get<long>() <= 31) {
      object.set_layer(layer->get<int>());
    } else {
      report(scope.file, path,
             "\"layer\" must be a whole number from 0 to 31, got " + json_excerpt(*layer));
    }
  }
  if (const auto active = entry.find("active"); active != entry.end()) {
    if (active->is_boolean()) {
      object.set_active(active->get<bool>());
    } else {
      report(scope.file, path, "\"active\" must be true or false, got " + json_excerpt(*active));
    }
  }
  if (const auto transform = entry.find("transform"); transform != entry.end())
    apply_transform(*transform, object, scope);
}

void SceneBuilder::apply_transform(const Value& transform, GameObject& object, const Scope& scope) {
  const std::string path = object.path() + ":Transform";
  if (!transform.is_object()) {
    report(scope.file, path, "\"transform\" must be an object, got " + json_kind(transform));
    return;
  }
  check_keys(transform, {"position", "eulerAngles", "scale"}, [&](const std::string& key) {
    report(scope.file, path, "unknown key '" + key + "' in a transform");
  });
  NoReferences none;
  Transform& t = object.transform();
  // Decodes into a local and applies it only on success, so a bad "scale" leaves the object's
  // scale alone and does not keep "position" from being set.
  const auto read = [&](const char* key, auto apply) {
    const auto value = transform.find(key);
    if (value == transform.end()) return;
    Vec3 v{};
    try {
      FieldCodec<Vec3>::decode(v, *value, none);
      apply(v);
    } catch (const BindingError& e) {
      report(scope.file, path + "." + key, e.what());
    }
  };
  read("position", [&](const Vec3& v) { t.set_local_position(v); });
  read("eulerAngles", [&](const Vec3& v) { t.set_local_euler_angles(v); });
  read("scale", [&](const Vec3& v) { t.set_local_scale(v); });
}

// Problems are reported under the component's index until its type name is known, and under the
// type name from then on. An unusable type drops this component only; the object and its other
// components stay.
void SceneBuilder::build_component(const Value& entry, GameObject& object, Scope& scope,
                                   size_t index) {
  const std::string slot = indexed(object.path() + ":components", index);
  if (!entry.is_object()) {
    report(scope.file, slot, "expected a component object, got " + json_kind(entry));
    return;
  }
  const auto type_value = entry.find("type");
  if (type_value == entry.end() || !type_value->is_string()) {
    report(scope.file, slot, "a component needs a \"type\" naming a registered type");
    return;
  }
  const std::string type_name = type_value->get<std::string>();
  const std::string path = object.path() + ":" + type_name;
  check_keys(entry, {"type", "enabled", "fields"}, [&](const std::string& key) {
    report(scope.file, path, "unknown key '" + key + "' in a component");
  });
  const TypeInfo* type = Registry::instance().find(type_name);
  if (!type) {
    report(scope.file, path, "unknown component type '" + type_name + "'");
    return;
  }
  // is_a also catches types derived from Transform, so data cannot give an object a second one.
  if (type->is_a("Transform")) {
    report(scope.file, path, "every object has its Transform; set it with \"transform\"");
    return;
  }
  // An empty `create` would throw when called; testing it here gives a clearer message than the
  // handler below could.
  if (!type->create) {
    report(scope.file, path, "'" + type_name + "' cannot be created from data");
    return;
  }
  Component* component = nullptr;
  try {
    // The constructor may throw. A std::exception from it costs this one component, and its fields
    // are not queued.
    component = object.add_component(type->create());
  } catch (const std::exception& e) {
    report(scope.file, path, std::string("creating it failed: ") + e.what());
    return;
  }
  if (const auto enabled = entry.find("enabled"); enabled != entry.end()) {
    if (enabled->is_boolean()) {
      component->set_enabled(enabled->get<bool>());
    } else {
      report(scope.file, path, "\"enabled\" must be true or false, got " + json_excerpt(*enabled));
    }
  }
  if (const auto fields = entry.find("fields"); fields != entry.end())
    queue_fields(*component, *fields, scope);
}

// Names are checked now, values only when they are set. The lookup includes inherited fields.
void SceneBuilder::queue_fields(Component& component, const Value& fields, const Scope& scope) {
  const std::string path = component.game_object().path() + ":" + component.type_name();
  if (!fields.is_object()) {
    report(scope.file, path, "\"fields\" must be an object, got " + json_kind(fields));
    return;
  }
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    const FieldInfo* field = component.type().field(it.key());
    if (!field) {
      report(scope.file, path + "." + it.key(),
             "unknown field '" + it.key() + "' of " + component.type_name());
    } else if (field->read_only || !field->set) {
      report(scope.file, path + "." + it.key(), "'" + it.key() + "' is read-only");
    } else {
      pending_.push_back({&component, field, &it.value(), &scope});
    }
  }
}

// Runs once every object exists. A field that fails is reported and left to whatever its setter
// had done by then.
void SceneBuilder::set_fields() {
  // Setting a field may run a property setter of game code; nothing in this pass may
  // stop the fields after it from being set.
  for (const PendingField& pending : pending_) {
    // Made anew for each field, because the queue can mix fields from different scopes.
    ScopeResolver resolver(engine_, *pending.scope);
    try {
      pending.field->set(pending.component, *pending.value, resolver);
    } catch (const BindingError& e) {
      // A BindingError already says what is wrong with the value, so it is passed on as it is.
      // Other exceptions come out of the setter's own work and are marked as such.
      report_field(pending, e.what());
    } catch (const std::exception& e) {
      report_field(pending, std::string("setting it failed: ") + e.what());
    } catch (...) {
      report_field(pending, "setting it failed");
    }
  }
  // Drops the pointers into the document and keeps a second call from setting the same values
  // again.
  pending_.clear();
}

// For a field "points" and the reason "[2]: expected a number", the path ends in ".points[2]" and
// the reason becomes "expected a number".
void SceneBuilder::report_field(const PendingField& pending, const std::string& reason) {
  std::string path = pending.component->game_object().path() + ":" +
                     pending.component->type_name() + "." + pending.field->name;
  std::string text = reason;
  split_list_index(text, path);
  report(pending.scope->file, std::move(path), std::move(text));
}

}  // namespace gallows
