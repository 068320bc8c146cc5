#include "platform/packages/analytics/analytics_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/core/log.h"

namespace gallows::analytics {

AnalyticsFile::AnalyticsFile(std::filesystem::path file, std::string launch_line)
    : path_(std::move(file)), launch_line_(std::move(launch_line)) {}

AnalyticsFile::~AnalyticsFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool AnalyticsFile::open() {
  if (fd_ >= 0) return true;
  if (open_failed_) return false;
  std::error_code ec;
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
  fd_ = ::open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    open_failed_ = true;
    log::error("analytics: cannot open {}: {}; events are not saved", path_.string(),
               std::strerror(errno));
    return false;
  }
  // A previous run that died in the middle of a line must not glue its fragment onto
  // our first event.
  struct stat info {};
  if (::fstat(fd_, &info) == 0 && info.st_size > 0) {
    char last = '\n';
    if (::pread(fd_, &last, 1, info.st_size - 1) == 1 && last != '\n') write_all("\n");
  }
  return true;
}

bool AnalyticsFile::write_all(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (!write_failed_)
        log::error("analytics: cannot write to {}: {}; events are not saved", path_.string(),
                   std::strerror(errno));
      write_failed_ = true;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  write_failed_ = false;
  return true;
}

bool AnalyticsFile::append(std::string_view line) {
  if (!open()) return false;
  // The launch line and the first event go down in one write: a crash between them
  // cannot leave a launch that seems to have sent nothing.
  std::string whole;
  if (!launch_line_.empty()) whole = launch_line_ + '\n';
  whole += line;
  whole += '\n';
  if (!write_all(whole)) return false;
  launch_line_.clear();
  return true;
}

}  // namespace gallows::analytics
