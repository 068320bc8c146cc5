#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gallows {

class Engine;
class Scene;

struct BuildEntry {
  std::string name;
  std::filesystem::path file;
};

// The state of an asynchronous scene load. Progress rises by frames, whatever the time
// scale, holds at 0.9 until the new scene is activated between frames, then reads 1.
class AsyncLoad {
 public:
  float progress() const { return progress_; }
  bool is_done() const { return done_; }
  bool allow_activation = true;
  const std::string& scene_name() const { return name_; }

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
  std::string name_;
};

// The build list, the active scene and scene loads. Loads complete between frames; a
// load requested while another is pending is ignored with a warning.
class SceneManager {
 public:
  explicit SceneManager(Engine& engine) : engine_(engine) {}

  // Reads `scenes/build.json` under the assets folder: {"scenes": ["MainMenu.json", ...]}.
  // Returns false (and logs why) when it is missing or malformed.
  bool load_build_list(const std::filesystem::path& assets_dir);
  void set_build_list(std::vector<BuildEntry> entries) { build_list_ = std::move(entries); }
  const std::vector<BuildEntry>& build_list() const { return build_list_; }
  int scene_count_in_build() const { return static_cast<int>(build_list_.size()); }
  // Build index of a scene name, or -1.
  int build_index_of(const std::string& name) const;

  const std::string& active_scene_name() const;
  int active_scene_index() const;
  Scene& active_scene() const;

  // Immediate load by build name, scene file path or build index: it completes at the
  // end of the current frame, or at once when called between frames.
  bool load(const std::string& name_or_path);
  bool load(int build_index);
  // Asynchronous load by name or path; null (with a warning) when refused.
  std::shared_ptr<AsyncLoad> load_async(const std::string& name_or_path);
  bool load_pending() const { return pending_.has_value(); }

  // Progress of a pending load at the end of each frame, and its completion.
  void between_frames();
  // Completes an immediate load that had to wait for game code to return.
  void settle();
  // Progress added per frame to an asynchronous load on its way to 0.9.
  float async_step_per_frame = 0.1f;

 private:
  struct Pending {
    BuildEntry entry;
    int build_index = -1;
    std::shared_ptr<AsyncLoad> async;
  };
  std::optional<BuildEntry> resolve(const std::string& name_or_path, int& build_index) const;
  bool request(Pending pending);
  void complete(Pending pending);
  void complete_now(Pending pending);

  Engine& engine_;
  std::vector<BuildEntry> build_list_;
  std::optional<Pending> pending_;
  bool completing_ = false;
};

}  // namespace gallows
