#pragma once

#include <map>
#include <optional>
#include <string>

struct sqlite3;

namespace gallows {

// Why a database file cannot serve as the settings store.
struct DatabaseFault {
  std::string reason;
  // Only damage is moved aside: a file SQLite finds corrupt or not a database, or one laid
  // out by something else. A fault of the surroundings (a full disk, a read-only file
  // system or folder, a busy or locked file, a directory where a journal belongs) leaves a
  // healthy file where it is.
  bool damaged = true;
  // Another connection holds the file: what it holds may be half written, so it is not
  // read behind that connection's back either.
  bool busy = false;
};

// The SQL the store runs for every write; keys and values are bound parameters.
inline constexpr const char* kUpsertSetting =
    "INSERT INTO settings(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
inline constexpr const char* kDeleteSetting = "DELETE FROM settings WHERE key = ?1";

// The fault for a failed SQLite call `rc` while doing `what`.
DatabaseFault fault_from(sqlite3* db, int rc, const std::string& what);

// The steps of opening, in this order; each returns the fault that makes the file unusable.
// Until durability is configured nothing is written to a file that holds data, so a file
// that is not ours goes aside as it was found.
std::optional<DatabaseFault> check_integrity(sqlite3* db);
// Creates the table in an empty database; refuses a database laid out by something else.
// Opened read-only (`may_create` false) an empty database is no fault: `empty` says so.
std::optional<DatabaseFault> ensure_schema(sqlite3* db, bool may_create, bool& empty);
std::optional<DatabaseFault> load_settings(sqlite3* db, std::map<std::string, int>& out);
// WAL with synchronous=NORMAL: a write that has returned survives a killed process; it
// reaches the disk itself at the next checkpoint (see SettingsStore::sync). Without WAL
// the rollback journal syncs every write.
std::optional<DatabaseFault> configure_durability(sqlite3* db);
// Copies the WAL into the database file and syncs both, so that everything written so far
// survives a power cut. Returns why it could not, or nothing.
std::optional<DatabaseFault> checkpoint(sqlite3* db);

}  // namespace gallows
