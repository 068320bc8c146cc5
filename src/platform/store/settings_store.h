#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace gallows {

class SqliteStatement;

// The persistent settings store: integers by text key. Reads come from an in-memory
// mirror; every write is committed at once to an SQLite database (WAL mode), so a crash
// or kill at any moment loses no completed write and leaves no damaged store.
class SettingsStore {
 public:
  // An in-memory store that persists nothing (tests, validation).
  SettingsStore();
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Opens (or creates) `directory`/settings.db. A database that cannot be opened or is
  // damaged is renamed aside with a log line and a fresh store is started; this never
  // fails for the caller. Returns false only when no database could be used at all, in
  // which case the store carries on in memory.
  bool open(const std::filesystem::path& directory);
  void close();

  int get_int(const std::string& key, int default_value = 0) const;
  void set_int(const std::string& key, int value);
  bool has_key(const std::string& key) const;
  void delete_key(const std::string& key);
  const std::map<std::string, int>& all() const { return mirror_; }

  // Where the database lives, empty while in memory.
  const std::filesystem::path& database_path() const { return path_; }

 private:
  bool open_database(const std::filesystem::path& file);
  void move_aside(const std::filesystem::path& file, const std::string& reason);

  void close_database();
  void write_through(const std::string& key, std::optional<int> value);

  std::map<std::string, int> mirror_;
  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<SqliteStatement> upsert_;
  std::unique_ptr<SqliteStatement> erase_;
  // Why open_database last failed, and whether that failure is damage worth moving aside.
  std::string open_failure_;
  bool open_failure_is_damage_ = false;
};

}  // namespace gallows
