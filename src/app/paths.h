#pragma once

#include <filesystem>

namespace gallows {

// The game's data directory: $XDG_DATA_HOME/gallows, else ~/.local/share/gallows, else
// ./gallows-data when neither is known.
std::filesystem::path default_data_dir();

// The folder of the running executable (empty when the system does not say).
std::filesystem::path executable_dir();

// Where an installed copy keeps its assets, relative to its executable: bin/gallows finds
// share/gallows/assets (the layout `cmake --install` and the Debian package make).
std::filesystem::path installed_assets_dir();

// The assets folder: $GALLOWS_ASSETS when set, else the installed assets beside the
// executable, else the source tree's assets/ folder the executable was built from.
std::filesystem::path default_assets_dir();

}  // namespace gallows
