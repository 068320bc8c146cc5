/*
 * Links scene files to the builder. read_scene_file checks a document's top level and hands over a
 * SceneFile, which build_scene_objects turns into objects; instantiate_prefab adds one prefab copy
 * instead. Both use a builder that lives for a single call, so set_fields has to run before they
 * return.
 */
#include "platform/data/scene_loader.h"

#include <limits>

#include "platform/core/engine.h"
#include "platform/data/assets.h"
#include "platform/data/json_text.h"
#include "platform/data/scene_builder.h"
#include "platform/data/scene_json.h"

namespace gallows {

// Gives "file: path: reason", or "file: reason" for a problem with the file as a whole.
std::string LoadProblem::describe() const {
  return path.empty() ? file + ": " + reason : file + ": " + path + ": " + reason;
}

std::optional<SceneFile> read_scene_file(const std::filesystem::path& file,
                                         std::vector<LoadProblem>& problems) {
  auto document = read_json_file(file, problems);
  if (!document) return std::nullopt;
  const std::string where = file.string();
  if (!document->is_object()) {
    problems.push_back(
        {where, "", "a scene file holds one object with \"name\", \"buildIndex\" and \"objects\""});
    return std::nullopt;
  }
  SceneFile scene;
  scene.file = file;
  for (const auto& item : document->items()) {
    const std::string& key = item.key();
    const Value& value = item.value();
    if (key == "name") {
      if (value.is_string()) {
        scene.name = value.get<std::string>();
      } else {
        problems.push_back({where, "", "\"name\" must be a string, got " + json_excerpt(value)});
      }
    } else if (key == "buildIndex") {
      // A value such as -1 or 1.0 is reported and build_index stays at -1; the scene still loads.
      if (value.is_number_integer() && value.get<long>() >= 0 &&
          value.get<long>() <= std::numeric_limits<int>::max()) {
        scene.build_index = value.get<int>();
      } else {
        problems.push_back(
            {where, "",
             "\"buildIndex\" must be a whole number, 0 or more, got " + json_excerpt(value)});
      }
    } else if (key != "objects") {
      problems.push_back({where, "", "unknown key '" + key + "' in a scene file"});
    }
  }
  const auto objects = document->find("objects");
  if (objects == document->end() || !objects->is_array()) {
    problems.push_back({where, "", "a scene file needs an \"objects\" list"});
    return std::nullopt;
  }
  // Moved last, because the loop and the "objects" check above read from the document.
  scene.document = std::move(*document);
  return scene;
}

void build_scene_objects(Engine& engine, const SceneFile& scene,
                         std::vector<LoadProblem>& problems) {
  SceneBuilder builder(engine, AssetLibrary::instance().root() / "prefabs", problems);
  builder.add_scene(scene);
  builder.set_fields();
}

GameObject* instantiate_prefab(Engine& engine, std::string_view name, Transform* parent,
                               std::vector<LoadProblem>& problems) {
  SceneBuilder builder(engine, AssetLibrary::instance().root() / "prefabs", problems);
  // Holds activation back so that no component becomes active before its fields are set.
  engine.suspend_activation();
  GameObject* root = builder.add_prefab(name, parent);
  builder.set_fields();
  engine.resume_activation();
  // Activation can still be suspended by an outer caller at this point; the new objects are then
  // left for that caller to activate.
  if (root && !engine.activation_suspended()) engine.activate(*root);
  return root;
}

}  // namespace gallows
