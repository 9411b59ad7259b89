#include "engine/prefs/PreferencesFile.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Stored next to each value, so a float never reads back as an int and NaN (kept as NULL by
// SQLite) still reads back as a float.
enum StoredType : int { kInt = 0, kFloat = 1, kString = 2 };

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "value) WITHOUT ROWID";

bool IsCorruption(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string ErrorText(sqlite3* db, int rc) {
  if (db != nullptr && sqlite3_errcode(db) == rc) return sqlite3_errmsg(db);
  return sqlite3_errstr(rc);
}

// Picks "<name>.corrupt", or "<name>.corrupt.N" when earlier ones exist, so no earlier copy is
// lost.
std::filesystem::path AsideName(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::path aside = file;
  aside += ".corrupt";
  for (int n = 1; std::filesystem::exists(aside, ec) && n < 1000; ++n) {
    aside = file;
    aside += Format(".corrupt.{0}", n);
  }
  return aside;
}

bool MoveAside(const std::filesystem::path& file, std::filesystem::path& aside) {
  std::error_code ec;
  aside = AsideName(file);
  std::filesystem::rename(file, aside, ec);
  if (ec) return false;
  // The journal belongs to the moved file; left in place it would be replayed into the new store.
  for (const char* suffix : {"-wal", "-journal"}) {
    std::filesystem::path journal = file;
    journal += suffix;
    if (!std::filesystem::exists(journal, ec)) continue;
    std::filesystem::path movedJournal = aside;
    movedJournal += suffix;
    std::filesystem::rename(journal, movedJournal, ec);
    if (ec) std::filesystem::remove(journal, ec);
  }
  std::filesystem::path shm = file;
  shm += "-shm";
  std::filesystem::remove(shm, ec);
  return true;
}

bool ReadRow(sqlite3_stmt* select, PreferencesFile::Rows& rows, const std::filesystem::path& file) {
  const auto* keyText = static_cast<const char*>(sqlite3_column_blob(select, 0));
  std::string key(keyText != nullptr ? keyText : "",
                  static_cast<size_t>(sqlite3_column_bytes(select, 0)));
  const int type = sqlite3_column_int(select, 1);
  const int valueType = sqlite3_column_type(select, 2);
  switch (type) {
    case kInt: {
      const sqlite3_int64 value = sqlite3_column_int64(select, 2);
      if (valueType != SQLITE_INTEGER || value < INT_MIN || value > INT_MAX) break;
      rows.emplace_back(std::move(key), PrefValue(static_cast<int>(value)));
      return true;
    }
    case kFloat: {
      if (valueType == SQLITE_NULL) {
        rows.emplace_back(std::move(key), PrefValue(std::numeric_limits<float>::quiet_NaN()));
        return true;
      }
      if (valueType != SQLITE_FLOAT && valueType != SQLITE_INTEGER) break;
      rows.emplace_back(std::move(key),
                        PrefValue(static_cast<float>(sqlite3_column_double(select, 2))));
      return true;
    }
    case kString: {
      if (valueType != SQLITE_TEXT && valueType != SQLITE_BLOB) break;
      const auto* text = static_cast<const char*>(sqlite3_column_blob(select, 2));
      rows.emplace_back(std::move(key), PrefValue(std::string(
                                            text != nullptr ? text : "",
                                            static_cast<size_t>(sqlite3_column_bytes(select, 2)))));
      return true;
    }
    default:
      break;
  }
  Log::Warning(Format("Preferences: skipped unreadable entry \"{0}\" in {1}", key, file.string()));
  return false;
}

}  // namespace

struct PreferencesFile::Attempt {
  OpenStatus status = OpenStatus::Failed;
  std::string message;
  sqlite3* db = nullptr;
};

PreferencesFile::Attempt PreferencesFile::TryOpen(const std::filesystem::path& file, Rows& rows) {
  rows.clear();
  Attempt attempt;
  int rc = sqlite3_open_v2(file.c_str(), &attempt.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                           nullptr);
  const auto fail = [&attempt](int code) {
    attempt.status = IsCorruption(code) ? OpenStatus::Corrupt : OpenStatus::Failed;
    attempt.message = ErrorText(attempt.db, code);
    sqlite3_close_v2(attempt.db);
    attempt.db = nullptr;
    return attempt;
  };
  if (rc != SQLITE_OK) return fail(rc);
  // Short: flushes run on the main thread, and a failed one is simply retried later.
  sqlite3_busy_timeout(attempt.db, 250);

  // WAL keeps the last committed state readable after a crash mid-write; FULL syncs every commit.
  sqlite3_stmt* stmt = nullptr;
  rc = sqlite3_prepare_v2(attempt.db, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    if (mode == nullptr || std::string_view(mode) != "wal") {
      Log::Warning(Format("Preferences: {0} cannot use a write-ahead log; using a rollback journal",
                          file.string()));
    }
    rc = SQLITE_OK;
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_OK) return fail(rc);
  rc = sqlite3_exec(attempt.db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);

  // A damaged page found now is far better than a flush that fails on it every time later.
  rc = sqlite3_prepare_v2(attempt.db, "PRAGMA quick_check", -1, &stmt, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    const bool ok = result != nullptr && std::string_view(result) == "ok";
    rc = ok ? SQLITE_OK : SQLITE_CORRUPT;
    if (!ok) attempt.message = result != nullptr ? result : "integrity check failed";
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_OK) {
    std::string message = attempt.message;
    fail(rc);
    if (!message.empty()) attempt.message = message;
    return attempt;
  }

  rc = sqlite3_exec(attempt.db, kCreateTable, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);

  rc = sqlite3_prepare_v2(attempt.db, "SELECT key, type, value FROM prefs", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    // Our own query only fails to compile on a table of another shape: not a store we can read.
    Attempt failed = fail(rc);
    if ((rc & 0xff) == SQLITE_ERROR) failed.status = OpenStatus::Corrupt;
    return failed;
  }
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) ReadRow(stmt, rows, file);
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) {
    rows.clear();
    return fail(rc);
  }
  attempt.status = OpenStatus::Ok;
  return attempt;
}

std::unique_ptr<PreferencesFile> PreferencesFile::Open(const std::filesystem::path& file,
                                                       Rows& rows) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  const bool existed = std::filesystem::exists(file, ec);

  Attempt attempt = TryOpen(file, rows);
  if (attempt.status == OpenStatus::Corrupt && existed) {
    std::filesystem::path aside;
    if (!MoveAside(file, aside)) {
      Log::Error(Format("Preferences: store {0} is unreadable ({1}) and could not be moved aside",
                        file.string(), attempt.message));
      return nullptr;
    }
    Log::Error(
        Format("Preferences: store {0} is unreadable ({1}); moved it to {2} and started a "
               "fresh store",
               file.string(), attempt.message, aside.string()));
    attempt = TryOpen(file, rows);
  }
  if (attempt.status != OpenStatus::Ok) {
    Log::Error(Format("Preferences: cannot open store {0} ({1})", file.string(), attempt.message));
    return nullptr;
  }
  std::unique_ptr<PreferencesFile> store(new PreferencesFile(file, attempt.db));
  if (!store->Prepare()) return nullptr;
  return store;
}

PreferencesFile::PreferencesFile(std::filesystem::path path, sqlite3* db)
    : path_(std::move(path)), db_(db) {}

PreferencesFile::~PreferencesFile() {
  Close();
}

void PreferencesFile::Close() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  upsert_ = nullptr;
  remove_ = nullptr;
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool PreferencesFile::Prepare() {
  sqlite3_exec(db_, "PRAGMA user_version=1", nullptr, nullptr, nullptr);
  const int rc1 =
      sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)",
                         -1, &upsert_, nullptr);
  const int rc2 =
      sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &remove_, nullptr);
  if (rc1 == SQLITE_OK && rc2 == SQLITE_OK) return true;
  Log::Error(
      Format("Preferences: cannot prepare store {0} ({1})", path_.string(), sqlite3_errmsg(db_)));
  return false;
}

bool PreferencesFile::Exec(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool PreferencesFile::WriteChange(const Change& change) {
  if (change.key.size() > static_cast<size_t>(INT_MAX)) return false;
  sqlite3_stmt* stmt = change.value != nullptr ? upsert_ : remove_;
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  int rc = sqlite3_bind_text(stmt, 1, change.key.data(), static_cast<int>(change.key.size()),
                             SQLITE_STATIC);
  if (rc == SQLITE_OK && change.value != nullptr) {
    if (const int* i = std::get_if<int>(change.value)) {
      rc = sqlite3_bind_int(stmt, 2, kInt);
      if (rc == SQLITE_OK) rc = sqlite3_bind_int(stmt, 3, *i);
    } else if (const float* f = std::get_if<float>(change.value)) {
      rc = sqlite3_bind_int(stmt, 2, kFloat);
      if (rc == SQLITE_OK) rc = sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
    } else {
      const std::string& s = std::get<std::string>(*change.value);
      if (s.size() > static_cast<size_t>(INT_MAX)) return false;
      rc = sqlite3_bind_int(stmt, 2, kString);
      if (rc == SQLITE_OK) {
        rc = sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
      }
    }
  }
  if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE;
}

bool PreferencesFile::Write(bool clearAll, const std::vector<Change>& changes) {
  bool ok = Exec("BEGIN IMMEDIATE");
  if (ok && clearAll) ok = Exec("DELETE FROM prefs");
  for (size_t i = 0; ok && i < changes.size(); ++i) ok = WriteChange(changes[i]);
  if (ok) ok = Exec("COMMIT");
  if (ok) return true;
  const std::string message = sqlite3_errmsg(db_);
  if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
  Log::Error(Format("Preferences: flush to {0} failed ({1}); changes are kept for the next flush",
                    path_.string(), message));
  return false;
}

}  // namespace engine
