/*
 * Helpers for tests that run the real gallows binary as a child process and look at what it left
 * behind. A test makes a temporary directory, starts the process with its output sent to files
 * there, waits for it and then reads the files. The directory has to outlive the process object,
 * since the output is read from it on demand.
 */
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace gallows::app_test {

namespace fs = std::filesystem;

inline fs::path gallows_binary() {
  return fs::path(GALLOWS_BINARY_DIR) / "src" / "gallows";
}

// A file that cannot be opened reads as empty text, not as an error.
inline std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A final newline adds no empty line, but blank lines inside are kept: "a\n\nb\n" gives "a", ""
// and "b".
inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A fresh directory under the system's temporary folder, removed with the object.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "gallows-app-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place; if it fails, path_ stays empty and the
    // destructor removes nothing.
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempDir() {
    std::error_code error;
    if (!path_.empty()) fs::remove_all(path_, error);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

// The gallows binary started with `args`, its standard output and error going to files
// in `dir`.
class GallowsProcess {
 public:
  GallowsProcess(const std::vector<std::string>& args, const fs::path& dir)
      : out_(dir / "stdout.txt"), err_(dir / "stderr.txt") {
    pid_ = fork();
    if (pid_ == 0) {
      const int out = open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int err = open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(out, STDOUT_FILENO);
      dup2(err, STDERR_FILENO);
      std::vector<std::string> argv_text{gallows_binary().string()};
      argv_text.insert(argv_text.end(), args.begin(), args.end());
      std::vector<char*> argv;
      // Pointers are taken only once argv_text is complete, as a later insertion could move the
      // strings.
      for (auto& a : argv_text) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied from
      // the parent.
      _exit(127);
    }
  }
  ~GallowsProcess() {
    if (pid_ > 0 && !reaped_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  GallowsProcess(const GallowsProcess&) = delete;
  GallowsProcess& operator=(const GallowsProcess&) = delete;

  bool started() const { return pid_ > 0; }
  // Only sends the signal; wait() still has to collect the child and then returns -9.
  void kill_now() {
    if (pid_ > 0 && !reaped_) kill(pid_, SIGKILL);
  }
  // The exit status, or -signal when a signal ended it.
  int wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    // Once collected, the pid may be given to another process, so nothing may signal it again.
    reaped_ = true;
    if (WIFSIGNALED(status)) return -WTERMSIG(status);
    return WEXITSTATUS(status);
  }
  std::string out() const { return read_file(out_); }
  std::string err() const { return read_file(err_); }

 private:
  pid_t pid_ = -1;
  bool reaped_ = false;
  fs::path out_;
  fs::path err_;
};

struct Finished {
  int status;
  std::string out;
  std::string err;
};

inline Finished run_gallows(const std::vector<std::string>& args, const fs::path& dir) {
  GallowsProcess process(args, dir);
  const int status = process.wait();
  return {status, process.out(), process.err()};
}

}  // namespace gallows::app_test
