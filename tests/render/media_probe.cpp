/*
 * Makes, fills and removes the temporary folders that tests use, and registers the probe's actions
 * so that they can be called by name.
 */
#include "render/media_test.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

namespace gallows::testing {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  // The process id keeps test programs running side by side apart, and the counter separates
  // folders within one process.
  path_ = std::filesystem::temp_directory_path() /
          ("gallows-media-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // A destructor must not throw, so a failed removal is ignored.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::write(const std::string& relative,
                                     const std::string& contents) const {
  const std::filesystem::path file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  // The unnamed stream closes at the end of this statement, so the file is complete before its
  // path is returned.
  std::ofstream(file, std::ios::binary) << contents;
  return file;
}

GALLOWS_REGISTER(MediaProbe) {
  type.action("Hit", &MediaProbe::Hit).action("Mark", &MediaProbe::Mark);
}

}  // namespace gallows::testing
