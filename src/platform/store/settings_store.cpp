#include "platform/store/settings_store.h"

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

}  // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::~SettingsStore() {
  close();
}

bool SettingsStore::open(const std::filesystem::path& directory) {
  close();
  mirror_.clear();
  std::filesystem::path file = directory / kDatabaseName;

  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (ec) {
    log::error("settings store {} cannot be created ({}); settings last for this run only",
               file.string(), ec.message());
    return false;
  }

  if (open_database(file)) return true;
  if (open_failure_is_damage_ && std::filesystem::exists(file, ec)) {
    move_aside(file, open_failure_);
    if (open_database(file)) return true;
  }
  log::error("settings store {} cannot be used ({}); settings last for this run only",
             file.string(), open_failure_);
  return false;
}

bool SettingsStore::open_database(const std::filesystem::path& file) {
  close_database();
  open_failure_.clear();
  open_failure_is_damage_ = false;

  auto fail = [&](const DatabaseFault& fault) {
    open_failure_ = fault.reason;
    open_failure_is_damage_ = fault.damaged;
    mirror_.clear();
    close_database();
    return false;
  };

  int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    // Even a failed open hands back a handle, which carries the message.
    return fail(db_ ? fault_from(db_, rc, "opening")
                    : DatabaseFault{std::string("opening: ") + sqlite3_errstr(rc)});
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);

  if (auto fault = check_integrity(db_)) return fail(*fault);
  if (auto fault = ensure_schema(db_)) return fail(*fault);
  if (auto fault = load_settings(db_, mirror_)) return fail(*fault);
  if (auto fault = configure_durability(db_)) return fail(*fault);

  upsert_ = std::make_unique<SqliteStatement>();
  erase_ = std::make_unique<SqliteStatement>();
  if ((rc = upsert_->prepare(db_, kUpsertSetting)) != SQLITE_OK) {
    return fail(fault_from(db_, rc, "preparing writes"));
  }
  if ((rc = erase_->prepare(db_, kDeleteSetting)) != SQLITE_OK) {
    return fail(fault_from(db_, rc, "preparing deletes"));
  }
  path_ = file;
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
  close_database();
  path_.clear();
}

void SettingsStore::close_database() {
  upsert_.reset();
  erase_.reset();
  if (db_) {
    sqlite3_close(db_);
    db_ = nullptr;
  }
}

int SettingsStore::get_int(const std::string& key, int default_value) const {
  auto it = mirror_.find(key);
  return it == mirror_.end() ? default_value : it->second;
}

bool SettingsStore::has_key(const std::string& key) const {
  return mirror_.contains(key);
}

void SettingsStore::set_int(const std::string& key, int value) {
  mirror_[key] = value;
  write_through(key, value);
}

void SettingsStore::delete_key(const std::string& key) {
  mirror_.erase(key);
  write_through(key, std::nullopt);
}

void SettingsStore::write_through(const std::string& key, std::optional<int> value) {
  if (!db_) return;
  SqliteStatement& statement = value ? *upsert_ : *erase_;
  statement.bind_text(1, key);
  if (value) statement.bind_int(2, *value);
  if (statement.step() != SQLITE_DONE) {
    log::error("settings store {} cannot save \"{}\" ({}); the change lasts for this run only",
               path_.string(), key, sqlite3_errmsg(db_));
  }
  statement.reset();
}

}  // namespace gallows
