#pragma once

#include <filesystem>

namespace gallows {

// The game's data directory: $XDG_DATA_HOME/gallows, else ~/.local/share/gallows, else
// ./gallows-data when neither is known.
std::filesystem::path default_data_dir();

// The assets folder: $GALLOWS_ASSETS when set, else the one next to the sources.
std::filesystem::path default_assets_dir();

}  // namespace gallows
