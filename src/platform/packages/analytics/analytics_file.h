#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace gallows::analytics {

// The JSON-lines journal of sent events. Each line is handed to the operating system as
// one write the moment it is appended, so a crash of the game loses no completed event;
// a line cut short by an earlier crash is closed off before the next one is added. Each
// launch's first line is `launch_line` (see AnalyticsRecorder), written before its first
// event, so the runs appended to one journal can be told apart.
class AnalyticsFile {
 public:
  AnalyticsFile(std::filesystem::path file, std::string launch_line);
  ~AnalyticsFile();
  AnalyticsFile(const AnalyticsFile&) = delete;
  AnalyticsFile& operator=(const AnalyticsFile&) = delete;

  // Appends one line (a newline is added). Returns false, after logging why the first
  // time, when the line could not be stored; the game goes on without it.
  bool append(std::string_view line);

  const std::filesystem::path& path() const { return path_; }

 private:
  bool open();
  bool write_all(std::string_view bytes);

  std::filesystem::path path_;
  std::string launch_line_;  // written with the first event, then cleared
  int fd_ = -1;
  bool open_failed_ = false;
  bool write_failed_ = false;
};

}  // namespace gallows::analytics
