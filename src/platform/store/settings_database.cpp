#include "platform/store/settings_database.h"

#include <iterator>
#include <limits>
#include <string>

#include <sqlite3.h>

#include "platform/core/log.h"
#include "platform/store/sqlite_statement.h"

namespace gallows {
namespace {

// What SQLite itself calls damage. Every other failure (I/O errors, a full disk, read-only
// files, no room for the WAL index, a busy file) says nothing about the file's contents.
bool is_damage(int rc) {
  switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return true;
    default:
      return false;
  }
}

// Runs a statement that answers with one row and returns that row's first column as text.
std::optional<DatabaseFault> single_text(sqlite3* db, const char* sql, const std::string& what,
                                         std::string& answer) {
  SqliteStatement statement;
  int rc = statement.prepare(db, sql);
  if (rc != SQLITE_OK) return fault_from(db, rc, what);
  rc = statement.step();
  if (rc != SQLITE_ROW) return fault_from(db, rc, what);
  answer = statement.column_text(0);
  return std::nullopt;
}

struct ColumnShape {
  const char* name;
  const char* type;
  bool primary_key;
};

constexpr ColumnShape kColumns[] = {{"key", "TEXT", true}, {"value", "INTEGER", false}};

}  // namespace

DatabaseFault fault_from(sqlite3* db, int rc, const std::string& what) {
  const int primary = rc & 0xff;
  return {what + ": " + sqlite3_errmsg(db), is_damage(rc),
          primary == SQLITE_BUSY || primary == SQLITE_LOCKED};
}

std::optional<DatabaseFault> check_integrity(sqlite3* db) {
  std::string verdict;
  if (auto fault = single_text(db, "PRAGMA quick_check", "integrity check", verdict)) return fault;
  if (verdict != "ok") return DatabaseFault{"integrity check: " + verdict};
  return std::nullopt;
}

std::optional<DatabaseFault> ensure_schema(sqlite3* db, bool may_create, bool& empty) {
  std::string objects;
  if (auto fault = single_text(db, "SELECT count(*) FROM sqlite_schema", "schema", objects)) {
    return fault;
  }
  empty = objects == "0";
  if (empty) {
    if (!may_create) return std::nullopt;
    int rc = sqlite3_exec(db,
                          "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, "
                          "value INTEGER NOT NULL) STRICT, WITHOUT ROWID",
                          nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fault_from(db, rc, "creating the settings table");
    return std::nullopt;
  }

  SqliteStatement columns;
  int rc = columns.prepare(db, "SELECT name, type, pk FROM pragma_table_info('settings')");
  if (rc != SQLITE_OK) return fault_from(db, rc, "schema");
  size_t count = 0;
  while ((rc = columns.step()) == SQLITE_ROW) {
    if (count >= std::size(kColumns)) return DatabaseFault{"schema: settings has extra columns"};
    const ColumnShape& want = kColumns[count++];
    if (columns.column_text(0) != want.name || columns.column_text(1) != want.type ||
        (columns.column_int(2) != 0) != want.primary_key) {
      return DatabaseFault{std::string("schema: settings column ") + want.name +
                           " is not as expected"};
    }
  }
  if (rc != SQLITE_DONE) return fault_from(db, rc, "schema");
  if (count == 0) return DatabaseFault{"schema: no settings table"};
  if (count != std::size(kColumns)) return DatabaseFault{"schema: settings lacks columns"};
  return std::nullopt;
}

std::optional<DatabaseFault> configure_durability(sqlite3* db) {
  std::string mode;
  if (auto fault = single_text(db, "PRAGMA journal_mode=WAL", "WAL mode", mode)) return fault;
  // Some file systems cannot share the WAL index; the rollback journal with full sync is
  // slower but just as safe, so the store carries on.
  if (mode != "wal") {
    log::warn("settings store {} cannot use WAL mode and keeps the {} journal",
              sqlite3_db_filename(db, "main"), mode);
  }
  // In WAL mode NORMAL writes without an fsync and stays safe against a killed process;
  // the rollback journal needs FULL for the same.
  const char* sync_mode = mode == "wal" ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL";
  int rc = sqlite3_exec(db, sync_mode, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fault_from(db, rc, "synchronous mode");
  return std::nullopt;
}

std::optional<DatabaseFault> checkpoint(sqlite3* db) {
  int wal_frames = 0;
  int copied_frames = 0;
  // Passive: another copy of the game reading the store is never waited for.
  int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &wal_frames,
                                     &copied_frames);
  if (rc != SQLITE_OK) return fault_from(db, rc, "checkpoint");
  if (copied_frames < wal_frames) {
    return DatabaseFault{"checkpoint: another connection holds " +
                             std::to_string(wal_frames - copied_frames) + " frames back",
                         false};
  }
  return std::nullopt;
}

std::optional<DatabaseFault> load_settings(sqlite3* db, std::map<std::string, int>& out) {
  out.clear();
  SqliteStatement rows;
  int rc = rows.prepare(db, "SELECT key, value FROM settings");
  if (rc != SQLITE_OK) return fault_from(db, rc, "reading the settings");
  while ((rc = rows.step()) == SQLITE_ROW) {
    long long value = rows.column_int(1);
    // The store writes only text keys and int values; any other row was not written here.
    if (rows.column_type(0) != SQLITE_TEXT || rows.column_type(1) != SQLITE_INTEGER ||
        value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
      out.clear();
      return DatabaseFault{"reading the settings: a row is not a text key with an int value"};
    }
    out[rows.column_text(0)] = static_cast<int>(value);
  }
  if (rc != SQLITE_DONE) {
    out.clear();
    return fault_from(db, rc, "reading the settings");
  }
  return std::nullopt;
}

}  // namespace gallows
