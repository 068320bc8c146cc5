/*
 * Sends each log line to up to three places: an in-memory capture, the console and an optional
 * file. The info, warn and error templates format their text and pass it to write(), which does
 * the fan-out under one mutex. That mutex guards the state shared by the functions that open or
 * close the file, switch the console, and drain or clear the capture. Capturing goes on whether or
 * not the console or file is in use.
 */
#include "platform/core/log.h"

#include <memory>
#include <mutex>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace gallows {

const char* log_level_name(LogLevel level) {
  switch (level) {
    case LogLevel::kInfo:
      return "info";
    case LogLevel::kWarning:
      return "warning";
    case LogLevel::kError:
      return "error";
  }
  return "info";
}

namespace log {
namespace {

struct LogState {
  std::mutex mutex;
  std::shared_ptr<spdlog::logger> console;
  std::shared_ptr<spdlog::logger> file;
  bool console_enabled = true;
  std::vector<LogEntry> captured;
};

LogState& state() {
  // Built on first use, so code that logs during static initialization finds it ready.
  static LogState s;
  return s;
}

spdlog::level::level_enum to_spdlog(LogLevel level) {
  switch (level) {
    case LogLevel::kInfo:
      return spdlog::level::info;
    case LogLevel::kWarning:
      return spdlog::level::warn;
    case LogLevel::kError:
      return spdlog::level::err;
  }
  return spdlog::level::info;
}

// The console goes to standard error so that standard output stays free for the
// runner's JSON document.
std::shared_ptr<spdlog::logger> console_logger() {
  // write() calls this with the mutex held, so two threads cannot both create the logger.
  auto& s = state();
  if (!s.console) {
    s.console = std::make_shared<spdlog::logger>(
        "gallows", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    s.console->set_pattern("[%l] %v");
    s.console->set_level(spdlog::level::info);
  }
  return s.console;
}

}  // namespace

void write(LogLevel level, std::string_view text) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  // A long windowed session must not grow the capture for ever; nobody reads that far back.
  constexpr size_t kCaptureLimit = 100000;
  // At 100000 entries the oldest 50000 go in one erase, so the cost of shifting the rest is paid
  // rarely, not on each write.
  if (s.captured.size() >= kCaptureLimit)
    s.captured.erase(s.captured.begin(), s.captured.begin() + kCaptureLimit / 2);
  s.captured.push_back({level, std::string(text)});
  // The text is passed as an argument, not as the format, so braces in a message are printed as
  // they are.
  if (s.console_enabled) console_logger()->log(to_spdlog(level), "{}", text);
  if (s.file) s.file->log(to_spdlog(level), "{}", text);
}

bool open_file(const std::filesystem::path& file) {
  auto& s = state();
  try {
    // false means append: lines from earlier runs stay in the file.
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), false);
    auto logger = std::make_shared<spdlog::logger>("gallows-file", sink);
    logger->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    logger->flush_on(spdlog::level::info);
    std::lock_guard lock(s.mutex);
    s.file = logger;
    return true;
  } catch (const spdlog::spdlog_ex& e) {
    // The lock taken in the try block is released by now; warn() locks the same non-recursive
    // mutex through write().
    warn("cannot open the log file {}: {}", file.string(), e.what());
    return false;
  }
}

void close_file() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.file.reset();
}

void set_console(bool enabled) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.console_enabled = enabled;
}

std::vector<LogEntry> drain_capture() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  std::vector<LogEntry> out;
  out.swap(s.captured);
  return out;
}

const std::vector<LogEntry>& capture() {
  return state().captured;
}

void clear_capture() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.captured.clear();
}

}  // namespace log
}  // namespace gallows
