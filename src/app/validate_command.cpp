#include "app/validate_command.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <ostream>

#include "platform/core/engine.h"
#include "platform/data/scene_loader.h"

namespace gallows {
namespace {

// Every scene of the build list, then every prefab; a build list that cannot be read
// is a problem of its own.
std::vector<std::filesystem::path> asset_files(const std::filesystem::path& assets_dir,
                                               std::vector<LoadProblem>& problems) {
  std::vector<std::filesystem::path> files;
  {
    Engine reader(EngineOptions{});
    if (reader.scenes().load_build_list(assets_dir)) {
      for (const BuildEntry& entry : reader.scenes().build_list()) files.push_back(entry.file);
    } else {
      problems.push_back(
          {(assets_dir / "scenes" / "build.json").string(), "", "the build list cannot be read"});
    }
  }
  std::vector<std::filesystem::path> prefabs;
  std::error_code error;
  const auto prefab_dir = assets_dir / "prefabs";
  if (std::filesystem::is_directory(prefab_dir, error)) {
    for (auto it = std::filesystem::recursive_directory_iterator(prefab_dir, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      if (it->is_regular_file(error) && it->path().extension() == ".json")
        prefabs.push_back(it->path());
    }
  }
  std::sort(prefabs.begin(), prefabs.end());
  files.insert(files.end(), prefabs.begin(), prefabs.end());
  return files;
}

// A prefab file: {"prefab": NAME, "root": ...}, or anything in a prefabs folder (a file
// too broken to tell is still the prefab its folder says it is).
bool is_prefab_file(const std::filesystem::path& file) {
  if (file.parent_path().filename() == "prefabs") return true;
  std::ifstream in(file);
  const Value document = Value::parse(in, nullptr, false);
  return document.is_object() && document.contains("prefab") && !document.contains("objects");
}

// The loader checks prefabs through their instances, reporting what is wrong inside one
// against the prefab file; a scene of one instance checks a prefab on its own.
std::vector<LoadProblem> validate_prefab_file(const std::filesystem::path& file) {
  // Instances find prefabs, and the prefabs those contain, in the assets' prefabs folder.
  const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
  if (folder.filename() != "prefabs")
    return {
        {file.string(), "", "a prefab is checked where the game finds it, in a prefabs folder"}};
  std::string pattern =
      (std::filesystem::temp_directory_path() / "gallows-validate-XXXXXX").string();
  if (!mkdtemp(pattern.data()))
    return {{file.string(), "", "cannot make a scratch folder to check the prefab in"}};
  const std::filesystem::path scratch = pattern;
  const std::filesystem::path scene = scratch / "PrefabCheck.json";
  const Value instance = {{"name", "PrefabCheck"},
                          {"objects", Value::array({{{"prefab", file.stem().string()}}})}};
  std::ofstream(scene) << instance.dump();
  const std::filesystem::path assets_dir = file.parent_path().has_parent_path()
                                               ? file.parent_path().parent_path()
                                               : folder.parent_path();
  auto problems = validate_scene_file(scene, assets_dir);
  std::error_code error;
  for (LoadProblem& problem : problems) {
    // The loader spells the prefab's path its own way; report it as it was given. Problems
    // of the instance itself (a file whose "prefab" is not its name) are the prefab's too.
    if (problem.file == scene.string() || std::filesystem::equivalent(problem.file, file, error))
      problem.file = file.string();
  }
  std::filesystem::remove_all(scratch, error);
  return problems;
}

}  // namespace

int run_validate(const std::vector<std::filesystem::path>& files,
                 const std::filesystem::path& assets_dir, std::ostream& out,
                 std::ostream& summary) {
  std::vector<LoadProblem> problems;
  const std::vector<std::filesystem::path> checked =
      files.empty() ? asset_files(assets_dir, problems) : files;
  size_t files_with_problems = problems.empty() ? 0 : 1;
  for (const auto& file : checked) {
    auto found =
        is_prefab_file(file) ? validate_prefab_file(file) : validate_scene_file(file, assets_dir);
    if (!found.empty()) ++files_with_problems;
    problems.insert(problems.end(), found.begin(), found.end());
  }
  for (const LoadProblem& problem : problems) out << problem.describe() << '\n';
  out.flush();
  if (problems.empty()) {
    summary << "validate: " << checked.size() << " file(s) checked, no problems\n";
    return 0;
  }
  summary << "validate: " << problems.size() << " problem(s) in " << files_with_problems << " of "
          << checked.size() << " file(s)\n";
  return 1;
}

}  // namespace gallows
