/*
 * Maps a requested font name to a file on disk and keeps one loaded font for each file path, so
 * names that lead to the same file share it.
 */
#include "app/front/render/font_set.h"

#include <algorithm>
#include <cctype>

namespace gallows::front {

Font* FontSet::font(const std::string& name) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::filesystem::path file = default_font_file(assets_dir_);
  if (lower.find("bold") != std::string::npos) {
    const std::filesystem::path bold = file.parent_path() / "DejaVuSans-Bold.ttf";
    std::error_code error;
    if (std::filesystem::is_regular_file(bold, error)) file = bold;
  }
  auto found = loaded_.find(file.string());
  // A failed load is stored as a null pointer too, so that file is not tried again on later calls.
  if (found == loaded_.end()) found = loaded_.emplace(file.string(), Font::load(file)).first;
  return found->second.get();
}

}  // namespace gallows::front
