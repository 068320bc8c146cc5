#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace gallows {

enum class LogLevel { kInfo, kWarning, kError };

const char* log_level_name(LogLevel level);

struct LogEntry {
  LogLevel level;
  std::string text;
};

// The game's debug log: console, an optional file in the data directory, and an
// in-memory capture that tests and the headless runner read back.
namespace log {

void write(LogLevel level, std::string_view text);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
  write(LogLevel::kInfo, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
  write(LogLevel::kWarning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
  write(LogLevel::kError, fmt::format(format, std::forward<Args>(args)...));
}

// Sends the log to a file as well; returns false (and logs why) if it cannot be opened.
bool open_file(const std::filesystem::path& file);
void close_file();
// Console output can be silenced, e.g. when the runner prints JSON on standard output.
void set_console(bool enabled);

// Everything written since the capture was last drained.
std::vector<LogEntry> drain_capture();
const std::vector<LogEntry>& capture();
void clear_capture();

}  // namespace log
}  // namespace gallows
