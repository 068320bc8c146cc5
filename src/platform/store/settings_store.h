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
// mirror; every write is committed at once to an SQLite database in WAL mode.
//
// What survives what:
// - A killed process (what a phone does to a game in the background) or a crash: every
//   write that has returned. Commits go to the WAL with synchronous=NORMAL, so a write
//   costs no fsync on the main thread, and the file is never left damaged.
// - A power cut or an operating-system crash: every write made before the last sync(),
//   which the game calls at its natural boundaries (a scene load, a level complete, quit,
//   the app losing focus or going to the background). What was written since may be lost;
//   the store itself still opens undamaged.
//
// When the store cannot be kept on disk, the player's progress is never put at risk:
// only a file that SQLite reports as damaged (corrupt, not a database, or laid out by
// something else) is moved aside. A full disk, a read-only file system or folder, a busy
// file or a directory where the WAL belongs leave the file where it is; the store then
// plays on with what can be read (read-only, or in memory when nothing can be opened),
// says so in one log line, and the writes of this run last for this run only.
class SettingsStore {
 public:
  // An in-memory store that persists nothing (tests, validation).
  SettingsStore();
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Opens (or creates) `directory`/settings.db as described above; this never fails for
  // the caller. Returns false only when no database could be used at all, in which case
  // the store carries on in memory.
  bool open(const std::filesystem::path& directory);
  // Syncs, then closes; the store keeps answering from memory.
  void close();

  int get_int(const std::string& key, int default_value = 0) const;
  // Both return whether the change is kept: false when the store keeps a file and the
  // change did not reach it (a full disk, or a store that could only be read). The
  // change lasts for this run in any case. A store opened on no folder keeps everything.
  bool set_int(const std::string& key, int value);
  bool delete_key(const std::string& key);
  bool has_key(const std::string& key) const;
  const std::map<std::string, int>& all() const { return mirror_; }

  // Makes every write so far survive a power cut: the WAL is copied into the database
  // file and both are synced. Costs a few milliseconds when something was written since
  // the last sync and nothing otherwise; a failure is logged and tried again next time.
  void sync();

  // Where the database lives, empty while in memory.
  const std::filesystem::path& database_path() const { return path_; }
  // Whether writes reach the database file: false in memory and on a store that could
  // only be read.
  bool writable() const { return db_ != nullptr; }

 private:
  enum class Access { kReadWrite, kReadOnly, kImmutable };
  // How the store ended up after open().
  enum class Keeping { kMemoryByDesign, kDisk, kReadOnly, kMemoryFallback };

  bool open_database(const std::filesystem::path& file, Access access);
  bool open_read_only(const std::filesystem::path& file);
  void keep_read_only(const std::filesystem::path& file, const std::string& why);
  void move_aside(const std::filesystem::path& file, const std::string& reason);

  void close_database();
  bool write_through(const std::string& key, std::optional<int> value);

  std::map<std::string, int> mirror_;
  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<SqliteStatement> upsert_;
  std::unique_ptr<SqliteStatement> erase_;
  Keeping keeping_ = Keeping::kMemoryByDesign;
  // Writes since the last successful sync.
  uint64_t unsynced_writes_ = 0;
  // Why open_database last failed, and whether that failure is damage worth moving aside.
  std::string open_failure_;
  bool open_failure_is_damage_ = false;
  bool open_failure_is_busy_ = false;
};

}  // namespace gallows
