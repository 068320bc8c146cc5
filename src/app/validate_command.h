#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

namespace gallows {

// Checks scene and prefab files without running them and writes each problem to `out`,
// one line with file, object path and reason. No files: every scene of the build list
// and every prefab under the assets folder. Returns 0 when nothing is wrong, else 1.
int run_validate(const std::vector<std::filesystem::path>& files,
                 const std::filesystem::path& assets_dir, std::ostream& out, std::ostream& summary);

}  // namespace gallows
