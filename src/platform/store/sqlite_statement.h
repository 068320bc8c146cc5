#pragma once

#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace gallows {

// One prepared statement. Values are always bound as parameters: setting keys come from
// scene data and must never become part of the SQL text.
class SqliteStatement {
 public:
  SqliteStatement() = default;
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // SQLITE_OK, or the code that sqlite3_errmsg(db) explains.
  int prepare(sqlite3* db, std::string_view sql);
  void finalize();
  bool ready() const { return stmt_ != nullptr; }

  // Binding clears what the previous run left, so a statement can be reused at once.
  void bind_text(int index, std::string_view text);
  void bind_int(int index, long long value);

  // One sqlite3_step: SQLITE_ROW, SQLITE_DONE or an error code.
  int step();
  // Rewinds the statement and clears its bindings; read sqlite3_errmsg before this.
  void reset();

  int column_type(int index) const;
  long long column_int(int index) const;
  std::string column_text(int index) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace gallows
