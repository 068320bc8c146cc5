#pragma once

#include <map>
#include <optional>
#include <string>

struct sqlite3;

namespace gallows {

// Why a database file cannot serve as the settings store.
struct DatabaseFault {
  std::string reason;
  // Damage is moved aside; a busy, locked or full database is healthy and stays where it is.
  bool damaged = true;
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
std::optional<DatabaseFault> ensure_schema(sqlite3* db);
std::optional<DatabaseFault> load_settings(sqlite3* db, std::map<std::string, int>& out);
// WAL with full sync: a write that has returned survives a kill or a power cut.
std::optional<DatabaseFault> configure_durability(sqlite3* db);

}  // namespace gallows
