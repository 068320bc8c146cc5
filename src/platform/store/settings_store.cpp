#include "platform/store/settings_store.h"

#include <cctype>
#include <ctime>
#include <system_error>

#include <sqlite3.h>

#include "platform/core/log.h"
#include "platform/store/settings_database.h"
#include "platform/store/sqlite_statement.h"

namespace gallows {
namespace {

constexpr const char* kDatabaseName = "settings.db";
// Long enough to wait out another instance's write, short enough not to freeze a frame for long.
constexpr int kBusyTimeoutMs = 500;
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

std::filesystem::path with_suffix(const std::filesystem::path& file, const std::string& suffix) {
  return std::filesystem::path(file.string() + suffix);
}

// settings.db.broken-YYYYMMDD-HHMMSS, numbered when a store broke twice in one second, so
// that no earlier broken file is ever overwritten.
std::filesystem::path aside_path(const std::filesystem::path& file) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string base = file.string() + ".broken-" + stamp;
  std::filesystem::path candidate = base;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(candidate, ec); ++n) {
    candidate = base + "-" + std::to_string(n);
  }
  return candidate;
}

// A URI that opens `file` as a file nothing changes: SQLite then reads the database file
// alone, without the WAL index that a read-only or full folder cannot give it.
std::string immutable_uri(const std::filesystem::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : file.string()) {
    const bool plain = std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xf];
    }
  }
  return uri + "?immutable=1";
}

bool is_empty_file(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) == 0 &&
         !ec;
}

}  // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::~SettingsStore() {
  close();
}

bool SettingsStore::open(const std::filesystem::path& directory) {
  close();
  mirror_.clear();
  keeping_ = Keeping::kMemoryFallback;
  std::filesystem::path file = directory / kDatabaseName;

  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (ec) {
    log::error("settings store {} cannot be created ({}); settings last for this run only",
               file.string(), ec.message());
    return false;
  }
  // SQLite takes an empty file for an empty database; a store cut to nothing (or killed
  // while it was first created) says so.
  if (is_empty_file(file)) {
    log::info("settings store {} is empty (0 bytes); starting with no settings", file.string());
  }

  if (open_database(file, Access::kReadWrite)) return true;
  if (open_failure_is_damage_) {
    if (std::filesystem::exists(file, ec)) {
      move_aside(file, open_failure_);
      if (open_database(file, Access::kReadWrite)) return true;
    }
  } else if (!open_failure_is_busy_ && std::filesystem::exists(file, ec) && open_read_only(file)) {
    return true;
  }
  log::error("settings store {} cannot be used ({}); settings last for this run only",
             file.string(), open_failure_);
  return false;
}

bool SettingsStore::open_read_only(const std::filesystem::path& file) {
  // The fault lies around the file, not in it: keep it, and play on with what it holds.
  const std::string why = open_failure_;
  if (!open_database(file, Access::kReadOnly) && !open_database(file, Access::kImmutable)) {
    open_failure_ = why + "; reading it: " + open_failure_;
    return false;
  }
  keep_read_only(file, why);
  return true;
}

void SettingsStore::keep_read_only(const std::filesystem::path& file, const std::string& why) {
  keeping_ = Keeping::kReadOnly;
  log::warn(
      "settings store {} cannot be written ({}); playing on with the settings it holds, and "
      "changes last for this run only",
      file.string(), why);
}

bool SettingsStore::open_database(const std::filesystem::path& file, Access access) {
  close_database();
  open_failure_.clear();
  open_failure_is_damage_ = false;
  open_failure_is_busy_ = false;

  auto fail = [&](const DatabaseFault& fault) {
    open_failure_ = fault.reason;
    open_failure_is_damage_ = fault.damaged;
    open_failure_is_busy_ = fault.busy;
    mirror_.clear();
    path_.clear();
    close_database();
    return false;
  };

  const bool writing = access == Access::kReadWrite;
  const std::string name = access == Access::kImmutable ? immutable_uri(file) : file.string();
  const int flags =
      writing ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
  int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    // Even a failed open hands back a handle, which carries the message.
    return fail(db_ ? fault_from(db_, rc, "opening")
                    : DatabaseFault{std::string("opening: ") + sqlite3_errstr(rc), false});
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);

  bool empty = false;
  if (auto fault = check_integrity(db_)) return fail(*fault);
  if (auto fault = ensure_schema(db_, writing, empty)) return fail(*fault);
  if (!(empty && !writing)) {
    if (auto fault = load_settings(db_, mirror_)) return fail(*fault);
  }
  path_ = file;

  // SQLite opens a file it may not write read-only by itself (a read-only file system,
  // file or folder); such a store is read like one opened read-only.
  if (writing && sqlite3_db_readonly(db_, "main") == 1) {
    close_database();
    keep_read_only(file, "the file or its folder is read-only");
    return true;
  }
  if (!writing) {
    // Everything it holds is in the mirror.
    close_database();
    return true;
  }

  if (auto fault = configure_durability(db_)) return fail(*fault);
  upsert_ = std::make_unique<SqliteStatement>();
  erase_ = std::make_unique<SqliteStatement>();
  if ((rc = upsert_->prepare(db_, kUpsertSetting)) != SQLITE_OK) {
    return fail(fault_from(db_, rc, "preparing writes"));
  }
  if ((rc = erase_->prepare(db_, kDeleteSetting)) != SQLITE_OK) {
    return fail(fault_from(db_, rc, "preparing deletes"));
  }
  keeping_ = Keeping::kDisk;
  unsynced_writes_ = 0;
  return true;
}

void SettingsStore::move_aside(const std::filesystem::path& file, const std::string& reason) {
  std::filesystem::path aside = aside_path(file);
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    log::error("settings store {} is unusable ({}) and cannot be moved to {}: {}", file.string(),
               reason, aside.string(), ec.message());
    return;
  }
  // A journal left beside the fresh store would be replayed into it, so it goes along.
  for (const char* suffix : kCompanionSuffixes) {
    std::filesystem::path companion = with_suffix(file, suffix);
    if (!std::filesystem::exists(companion, ec)) continue;
    std::filesystem::rename(companion, with_suffix(aside, suffix), ec);
  }
  log::warn("settings store {} is unusable ({}); moved it to {} and started a fresh store",
            file.string(), reason, aside.string());
}

void SettingsStore::close() {
  sync();
  close_database();
  path_.clear();
  keeping_ = Keeping::kMemoryByDesign;
}

void SettingsStore::close_database() {
  upsert_.reset();
  erase_.reset();
  if (db_) {
    sqlite3_close(db_);
    db_ = nullptr;
  }
}

void SettingsStore::sync() {
  if (!db_ || unsynced_writes_ == 0) return;
  if (auto fault = checkpoint(db_)) {
    log::warn("settings store {} cannot sync its latest writes to the disk yet ({})",
              path_.string(), fault->reason);
    return;
  }
  unsynced_writes_ = 0;
}

int SettingsStore::get_int(const std::string& key, int default_value) const {
  auto it = mirror_.find(key);
  return it == mirror_.end() ? default_value : it->second;
}

bool SettingsStore::has_key(const std::string& key) const {
  return mirror_.contains(key);
}

bool SettingsStore::set_int(const std::string& key, int value) {
  mirror_[key] = value;
  return write_through(key, value);
}

bool SettingsStore::delete_key(const std::string& key) {
  mirror_.erase(key);
  return write_through(key, std::nullopt);
}

bool SettingsStore::write_through(const std::string& key, std::optional<int> value) {
  if (keeping_ == Keeping::kMemoryByDesign) return true;
  // A store that could only be read, or not at all, said so once when it opened.
  if (!db_) return false;
  SqliteStatement& statement = value ? *upsert_ : *erase_;
  statement.bind_text(1, key);
  if (value) statement.bind_int(2, *value);
  const bool saved = statement.step() == SQLITE_DONE;
  if (saved) {
    ++unsynced_writes_;
  } else {
    log::error("settings store {} cannot save \"{}\" ({}); the change lasts for this run only",
               path_.string(), key, sqlite3_errmsg(db_));
  }
  statement.reset();
  return saved;
}

}  // namespace gallows
