/*
 * Turns a scene name, path or build index into one pending load and swaps the scene when the
 * engine can bear it. Both load overloads and load_async go through request(), which holds at most
 * one load in pending_. An immediate load is taken up by settle() or between_frames(), an
 * asynchronous one by between_frames() alone. Both then run through complete(), whose completing_
 * flag keeps a load requested meanwhile waiting until the current one has finished.
 */
#include "platform/core/scene_manager.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/data/scene_loader.h"

namespace gallows {

bool SceneManager::load_build_list(const std::filesystem::path& assets_dir) {
  const auto list_file = assets_dir / "scenes" / "build.json";
  std::ifstream in(list_file);
  if (!in) {
    log::warn("no build list at {}", list_file.string());
    return false;
  }
  try {
    const auto doc = nlohmann::json::parse(in);
    // Entries are gathered here first, so a parse error or a wrong type halfway leaves the
    // previous build list in place.
    std::vector<BuildEntry> entries;
    for (const auto& item : doc.at("scenes")) {
      const std::string file = item.get<std::string>();
      BuildEntry entry;
      entry.file = assets_dir / "scenes" / file;
      entry.name = std::filesystem::path(file).stem().string();
      entries.push_back(std::move(entry));
    }
    build_list_ = std::move(entries);
    return true;
  } catch (const std::exception& e) {
    log::error("{}: the build list cannot be read: {}", list_file.string(), e.what());
    return false;
  }
}

int SceneManager::build_index_of(const std::string& name) const {
  // When two entries share a name, the lower index wins.
  for (size_t i = 0; i < build_list_.size(); ++i)
    if (build_list_[i].name == name) return static_cast<int>(i);
  return -1;
}

const std::string& SceneManager::active_scene_name() const {
  return engine_.active_scene().name;
}
int SceneManager::active_scene_index() const {
  return engine_.active_scene().build_index;
}
Scene& SceneManager::active_scene() const {
  return engine_.active_scene();
}

std::optional<BuildEntry> SceneManager::resolve(const std::string& name_or_path,
                                                int& build_index) const {
  // Build names are tried before paths. A miss leaves build_index at -1, which stays the answer
  // for a scene file outside the build list.
  build_index = build_index_of(name_or_path);
  if (build_index >= 0) return build_list_[static_cast<size_t>(build_index)];
  std::error_code error;
  const std::filesystem::path file(name_or_path);
  if (file.extension() == ".json" && std::filesystem::is_regular_file(file, error)) {
    BuildEntry entry{file.stem().string(), file};
    // A build scene opened by its path keeps its build index.
    for (size_t i = 0; i < build_list_.size(); ++i) {
      // Compares the files themselves rather than the path text, so a relative and an absolute
      // path to one file match. The error_code form gives false for a missing file instead of
      // throwing.
      if (std::filesystem::equivalent(build_list_[i].file, file, error))
        build_index = static_cast<int>(i);
    }
    return entry;
  }
  return std::nullopt;
}

bool SceneManager::load(const std::string& name_or_path) {
  int index = -1;
  auto entry = resolve(name_or_path, index);
  if (!entry) {
    log::error("there is no scene '{}' in the build list", name_or_path);
    return false;
  }
  return request({*entry, index, nullptr});
}

bool SceneManager::load(int build_index) {
  if (build_index < 0 || build_index >= scene_count_in_build()) {
    log::error("there is no scene with build index {}", build_index);
    return false;
  }
  return request({build_list_[static_cast<size_t>(build_index)], build_index, nullptr});
}

std::shared_ptr<AsyncLoad> SceneManager::load_async(const std::string& name_or_path) {
  int index = -1;
  auto entry = resolve(name_or_path, index);
  if (!entry) {
    log::error("there is no scene '{}' in the build list", name_or_path);
    return nullptr;
  }
  auto async = std::make_shared<AsyncLoad>();
  async->name_ = entry->name;
  if (!request({*entry, index, async})) return nullptr;
  return async;
}

bool SceneManager::request(Pending pending) {
  if (pending_) {
    log::warn("a load of '{}' is already pending; the load of '{}' is ignored",
              pending_->entry.name, pending.entry.name);
    return false;
  }
  // Stored before settle(), which may complete an immediate load before this returns. The true
  // below means the request was accepted, not that the scene file could be read.
  pending_ = std::move(pending);
  settle();
  return true;
}

void SceneManager::settle() {
  // Between frames an immediate load completes at once, unless game code is still running
  // (it would be destroyed under itself) or another load is being completed.
  while (pending_ && !pending_->async && !engine_.in_frame() && !engine_.in_hook() &&
         !completing_) {
    Pending pending = std::move(*pending_);
    // Emptied before completing, so that a load requested while this one completes finds the place
    // free and is not refused.
    pending_.reset();
    complete(std::move(pending));
  }
}

void SceneManager::between_frames() {
  if (!pending_) return;
  if (pending_->async) {
    AsyncLoad& async = *pending_->async;
    // With the default step of 0.1, nine calls bring progress from 0 to 0.9 and the tenth can
    // activate. An immediate load skips this block and completes on the first call.
    if (async.progress_ < 0.9f) {
      async.progress_ = std::min(0.9f, async.progress_ + async_step_per_frame);
      return;
    }
    if (!async.allow_activation) return;
  }
  Pending pending = std::move(*pending_);
  pending_.reset();
  complete(std::move(pending));
}

void SceneManager::complete(Pending pending) {
  completing_ = true;
  complete_now(std::move(pending));
  completing_ = false;
  // Picks up an immediate load requested during completion; its own settle() call did nothing
  // while completing_ was set.
  settle();
}

void SceneManager::complete_now(Pending pending) {
  std::vector<LoadProblem> problems;
  auto scene_file = read_scene_file(pending.entry.file, problems);
  // The file is read before the engine is told to replace anything, so an unreadable file leaves
  // the current scene standing.
  if (!scene_file) {
    for (const auto& p : problems) log::error("{}", p.describe());
    log::error("scene '{}' was not loaded", pending.entry.name);
    return;
  }
  std::string name = scene_file->name.empty() ? pending.entry.name : scene_file->name;
  // The build list's index takes precedence; the file's own index counts only for a scene opened
  // from outside the list.
  const int index = pending.build_index >= 0 ? pending.build_index : scene_file->build_index;
  engine_.begin_scene_replacement(std::move(name), index, pending.entry.file.string());
  engine_.suspend_activation();
  build_scene_objects(engine_, *scene_file, problems);
  engine_.resume_activation();
  for (const auto& p : problems) log::error("{}", p.describe());
  // Set before finish_scene_replacement(), so whatever that call runs already reads this load as
  // done.
  if (pending.async) {
    pending.async->progress_ = 1.0f;
    pending.async->done_ = true;
  }
  engine_.finish_scene_replacement();
  engine_.prefs().sync();  // a scene load is a boundary: what was written survives a power cut
}

}  // namespace gallows
