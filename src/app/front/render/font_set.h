#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/front/render/font.h"

namespace gallows::front {

// The fonts texts name: the regular face for most names, the bold one for names that
// say "bold". A font that cannot be loaded is reported once and its texts are skipped.
class FontSet {
 public:
  explicit FontSet(std::filesystem::path assets_dir) : assets_dir_(std::move(assets_dir)) {}
  // nullptr when no font can be loaded.
  Font* font(const std::string& name);

 private:
  std::filesystem::path assets_dir_;
  std::map<std::string, std::unique_ptr<Font>> loaded_;  // by file
};

}  // namespace gallows::front
