#pragma once

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/core/log.h"

namespace gallows::store_test {

namespace fs = std::filesystem;

struct Logged {
  std::vector<std::string> infos;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
};

// What was logged since the last call.
inline Logged drain_log() {
  Logged logged;
  for (const LogEntry& entry : log::drain_capture()) {
    if (entry.level == LogLevel::kInfo) logged.infos.push_back(entry.text);
    if (entry.level == LogLevel::kWarning) logged.warnings.push_back(entry.text);
    if (entry.level == LogLevel::kError) logged.errors.push_back(entry.text);
  }
  return logged;
}

// Each test gets a directory of its own and a clean log capture, with the console quiet.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "gallows-store-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    log::set_console(false);
    log::clear_capture();
  }
  void TearDown() override {
    log::set_console(true);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  const fs::path& dir() const { return dir_; }
  fs::path db_file() const { return dir_ / "settings.db"; }

  std::vector<fs::path> broken_files() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      std::string name = entry.path().filename().string();
      if (name.starts_with("settings.db.broken-") && !name.ends_with("-wal") &&
          !name.ends_with("-shm")) {
        found.push_back(entry.path());
      }
    }
    return found;
  }

 private:
  fs::path dir_;
};

// Waits for a child that is meant to die by SIGKILL.
inline void expect_killed(pid_t child) {
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

inline std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_file(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A connection of its own, for preparing files the store must cope with and for looking at
// what the store left on disk.
class RawDatabase {
 public:
  explicit RawDatabase(const fs::path& file) {
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
      ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db_);
    }
  }
  ~RawDatabase() { sqlite3_close(db_); }
  RawDatabase(const RawDatabase&) = delete;
  RawDatabase& operator=(const RawDatabase&) = delete;

  void exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << (error ? error : "?");
    }
    sqlite3_free(error);
  }

  std::string text(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      const unsigned char* value = sqlite3_column_text(stmt, 0);
      if (value) result = reinterpret_cast<const char*>(value);
    } else {
      ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
    }
    sqlite3_finalize(stmt);
    return result;
  }

 private:
  sqlite3* db_ = nullptr;
};

// What the database file alone holds, as a power cut would leave it when the OS lost what
// it had not written out: the WAL beside it is not read.
inline std::map<std::string, int> database_file_alone(const fs::path& file) {
  std::map<std::string, int> found;
  sqlite3* db = nullptr;
  const std::string uri = "file:" + file.string() + "?immutable=1";
  if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
      SQLITE_OK) {
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &rows, nullptr) ==
        SQLITE_OK) {
      while (sqlite3_step(rows) == SQLITE_ROW) {
        found[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] =
            sqlite3_column_int(rows, 1);
      }
    }
    sqlite3_finalize(rows);
  }
  sqlite3_close(db);
  return found;
}

}  // namespace gallows::store_test
