#include "platform/data/scene_loader.h"

namespace gallows {

std::string LoadProblem::describe() const { return file + ": " + path + ": " + reason; }

std::optional<SceneFile> read_scene_file(const std::filesystem::path& file,
                                         std::vector<LoadProblem>& problems) {
  problems.push_back({file.string(), "", "scene files cannot be read yet"});
  return std::nullopt;
}

void build_scene_objects(Engine&, const SceneFile&, std::vector<LoadProblem>&) {}

GameObject* instantiate_prefab(Engine&, std::string_view, Transform*, std::vector<LoadProblem>&) {
  return nullptr;
}

std::vector<LoadProblem> validate_scene_file(const std::filesystem::path& file,
                                             const std::filesystem::path&) {
  return {{file.string(), "", "scene files cannot be read yet"}};
}

}  // namespace gallows
