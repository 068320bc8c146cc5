#include "platform/core/engine.h"
#include "platform/data/assets.h"
#include "platform/data/scene_builder.h"
#include "platform/data/scene_json.h"
#include "platform/data/scene_loader.h"

namespace gallows {
namespace {

// A scene listed in the build list is loaded under its position there; a different
// "buildIndex" in the file would give two answers to "which scene is this".
void check_build_index(const SceneFile& scene, const std::filesystem::path& assets_dir,
                       std::vector<LoadProblem>& problems) {
  if (scene.build_index < 0) return;
  const auto list_file = assets_dir / "scenes" / "build.json";
  std::error_code error;
  if (!std::filesystem::exists(list_file, error)) return;
  auto list = read_json_file(list_file, problems);
  if (!list) return;
  const auto scenes = list->is_object() ? list->find("scenes") : list->end();
  if (!list->is_object() || scenes == list->end() || !scenes->is_array()) {
    problems.push_back({list_file.string(), "", "the build list needs a \"scenes\" list"});
    return;
  }
  for (size_t i = 0; i < scenes->size(); ++i) {
    const Value& entry = (*scenes)[i];
    if (!entry.is_string()) continue;
    const auto listed = assets_dir / "scenes" / entry.get<std::string>();
    if (!std::filesystem::equivalent(listed, scene.file, error)) continue;
    if (static_cast<size_t>(scene.build_index) != i) {
      problems.push_back({scene.file.string(), "",
                          "\"buildIndex\" is " + std::to_string(scene.build_index) +
                              " but the build list has this scene at " + std::to_string(i)});
    }
    return;
  }
}

}  // namespace

std::vector<LoadProblem> validate_scene_file(const std::filesystem::path& file,
                                             const std::filesystem::path& assets_dir) {
  std::vector<LoadProblem> problems;
  auto scene = read_scene_file(file, problems);
  if (!scene) return problems;
  check_build_index(*scene, assets_dir, problems);

  // Asset references are checked against the catalogs; without a running game they
  // come from the folder being validated.
  AssetLibrary& assets = AssetLibrary::instance();
  const bool borrow_root = assets.root().empty();
  if (borrow_root) assets.set_root(assets_dir);

  {
    // Built where no hook can run: activation stays suspended for the scratch engine's
    // whole life, and its destructor frees the objects without hooks.
    Engine scratch{EngineOptions{}};
    scratch.suspend_activation();
    SceneBuilder builder(scratch, assets_dir / "prefabs", problems);
    builder.add_scene(*scene);
    builder.set_fields();
  }

  if (borrow_root) assets.set_root({});
  return problems;
}

}  // namespace gallows
