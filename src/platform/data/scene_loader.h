#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/value.h"

namespace gallows {

class Engine;
class GameObject;
class Transform;

// One problem found in a scene or prefab file: which file, which object (path from the
// scene root, with the component and field where it applies) and why.
struct LoadProblem {
  std::string file;
  std::string path;
  std::string reason;
  std::string describe() const;
};

struct SceneFile {
  std::filesystem::path file;
  Value document;
  std::string name;
  int build_index = -1;
};

// Reads and parses a scene file and checks its top level; malformed JSON is reported
// with its line and column. Returns nothing when the file cannot be loaded at all.
std::optional<SceneFile> read_scene_file(const std::filesystem::path& file,
                                         std::vector<LoadProblem>& problems);

// Creates the scene's objects in the engine's active scene. The caller suspends
// activation around it. What can be built is built; every problem is reported.
void build_scene_objects(Engine& engine, const SceneFile& scene,
                         std::vector<LoadProblem>& problems);

// A copy of a prefab from assets/prefabs/NAME.json under `parent` (nullptr: a scene root),
// activated at once unless activation is suspended. nullptr when the prefab is unusable.
GameObject* instantiate_prefab(Engine& engine, std::string_view name, Transform* parent,
                               std::vector<LoadProblem>& problems);

// Checks a scene file without running it: unknown types and fields, wrong value types,
// unresolved references, malformed JSON, prefabs (from assets_dir/prefabs) and the
// file's buildIndex against assets_dir/scenes/build.json. No hook of game code runs.
std::vector<LoadProblem> validate_scene_file(const std::filesystem::path& file,
                                             const std::filesystem::path& assets_dir);

}  // namespace gallows
