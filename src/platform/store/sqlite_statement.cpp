/*
 * Runs one prepared SQLite statement through its cycle: prepare, bind, step, read columns, then
 * reset or finalize. The methods share a single handle, stmt_, which the destructor releases.
 */
#include "platform/store/sqlite_statement.h"

#include <sqlite3.h>

namespace gallows {

SqliteStatement::~SqliteStatement() {
  finalize();
}

int SqliteStatement::prepare(sqlite3* db, std::string_view sql) {
  // An earlier statement must go first, since preparing overwrites stmt_ and would leak it.
  finalize();
  int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  if (rc != SQLITE_OK) finalize();
  return rc;
}

void SqliteStatement::finalize() {
  // Finalizing null does nothing, so nulling the pointer makes repeated calls harmless.
  sqlite3_finalize(stmt_);
  stmt_ = nullptr;
}

void SqliteStatement::bind_text(int index, std::string_view text) {
  // SQLITE_TRANSIENT: the caller's string may go away before the statement runs.
  // An empty view may carry no pointer at all, which SQLite would store as NULL.
  const char* data = text.data() ? text.data() : "";
  sqlite3_bind_text(stmt_, index, data, static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::bind_int(int index, long long value) {
  sqlite3_bind_int64(stmt_, index, value);
}

int SqliteStatement::step() {
  return sqlite3_step(stmt_);
}

void SqliteStatement::reset() {
  sqlite3_reset(stmt_);
  // sqlite3_reset alone keeps the bound values for the next run.
  sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::column_type(int index) const {
  return sqlite3_column_type(stmt_, index);
}

long long SqliteStatement::column_int(int index) const {
  return sqlite3_column_int64(stmt_, index);
}

std::string SqliteStatement::column_text(int index) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
  // Asked after the text, because fetching it may convert the value and change its byte count.
  int size = sqlite3_column_bytes(stmt_, index);
  return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

}  // namespace gallows
