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

std::filesystem::path default_assets_dir() {
  if (const char* assets = std::getenv("GALLOWS_ASSETS"); assets && *assets) return assets;
  return std::filesystem::path(GALLOWS_SOURCE_DIR) / "assets";
}

}  // namespace gallows
