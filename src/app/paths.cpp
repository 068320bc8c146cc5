#include "app/paths.h"

#include <cstdlib>

namespace gallows {

std::filesystem::path default_data_dir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "gallows";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "gallows";
  }
  return std::filesystem::current_path() / "gallows-data";
}

std::filesystem::path executable_dir() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

std::filesystem::path installed_assets_dir() {
  const std::filesystem::path bin = executable_dir();
  if (bin.empty()) return {};
  return (bin / GALLOWS_INSTALLED_ASSETS).lexically_normal();
}

std::filesystem::path default_assets_dir() {
  if (const char* assets = std::getenv("GALLOWS_ASSETS"); assets && *assets) return assets;
  // An installed game carries its assets beside it; only a copy run from its build folder
  // reaches back into the source tree it was built from.
  const std::filesystem::path installed = installed_assets_dir();
  std::error_code error;
  if (!installed.empty() && std::filesystem::is_directory(installed / "scenes", error))
    return installed;
  return std::filesystem::path(GALLOWS_SOURCE_DIR) / "assets";
}

}  // namespace gallows
