/*
 * Keeps the preferences rows in an SQLite database. Open first checks what is on disk, moving
 * aside what cannot be used, and only then opens the database for writing and calls Prepare, which
 * sets up journaling, the table and two reusable statements. The rows found by the check are the
 * loaded preferences; they are not read again afterwards. Write needs the prepared statements and
 * runs each flush as one transaction, in which WriteChange stores or deletes a single key.
 */
#include "engine/prefs/PreferencesFile.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/StoreAside.h"
#include "engine/prefs/StoreCheck.h"

namespace engine {
namespace {

// The value column has no declared type, so SQLite keeps integers, reals and text as they were
// bound instead of converting them.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "value) WITHOUT ROWID";

// The stored type next to each value (see StoreCheck.cpp, which reads them back).
enum StoredType : int { kInt = 0, kFloat = 1, kString = 2 };

bool Exists(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::exists(file, ec);
}

// Checks what is on disk and moves aside what cannot be used; false when the file cannot be
// checked at all (then nothing was touched).
bool CheckOrMoveAside(const std::filesystem::path& file, PreferencesFile::Rows& rows) {
  rows.clear();
  // Noted before SQLite opens the store, because opening one in WAL mode can create this file.
  const bool shmWasThere = Exists(WithSuffix(file, "-shm"));
  if (!Exists(file)) {
    // Logs without their store would be replayed into the new one.
    if (Exists(WithSuffix(file, "-wal")) || Exists(WithSuffix(file, "-journal"))) {
      const std::filesystem::path aside = MoveStoreAside(file, AsideScope::Everything, shmWasThere);
      Log::Error(Format("Preferences: log files of a missing store {0} were moved to {1}",
                        file.string(), aside.empty() ? "nowhere" : aside.string()));
    }
    return true;
  }
  StoreCheck check = CheckStore(file, false, rows);
  // A store that still needs recovery after this second check is treated like one that could not
  // be checked: it stays where it is and Open fails.
  if (check.status == StoreCheck::Status::NeedsRecovery && RecoverStoreJournal(file))
    check = CheckStore(file, false, rows);
  if (check.status == StoreCheck::Status::Ok) return true;
  if (check.status == StoreCheck::Status::Failed ||
      check.status == StoreCheck::Status::NeedsRecovery) {
    Log::Error(Format("Preferences: cannot open store {0} ({1})", file.string(), check.message));
    return false;
  }
  const char* what =
      check.status == StoreCheck::Status::Corrupt ? "unreadable" : "not a preferences store";
  // A log from another database next to a good store: keep the store, move the log away.
  if (Exists(WithSuffix(file, "-wal"))) {
    // Rows read without the log are collected apart and replace the caller's only once the log has
    // been moved away.
    StoreRows alone;
    const StoreCheck withoutLog = CheckStore(file, true, alone);
    if (withoutLog.status == StoreCheck::Status::Ok && withoutLog.hasTable) {
      const std::filesystem::path aside = MoveStoreAside(file, AsideScope::LogOnly, shmWasThere);
      if (aside.empty()) {
        Log::Error(
            Format("Preferences: the log of store {0} is {1} ({2}) and could not be moved aside",
                   file.string(), what, check.message));
        return false;
      }
      Log::Error(
          Format("Preferences: the log of store {0} is {1} ({2}); moved it to {3} and kept "
                 "the store without it",
                 file.string(), what, check.message, WithSuffix(aside, "-wal").string()));
      rows = std::move(alone);
      return true;
    }
  }
  const std::filesystem::path aside = MoveStoreAside(file, AsideScope::Everything, shmWasThere);
  if (aside.empty()) {
    Log::Error(Format("Preferences: store {0} is {1} ({2}) and could not be moved aside",
                      file.string(), what, check.message));
    return false;
  }
  Log::Error(
      Format("Preferences: store {0} is {1} ({2}); moved it to {3} and started a fresh store",
             file.string(), what, check.message, aside.string()));
  return true;
}

}  // namespace

std::unique_ptr<PreferencesFile> PreferencesFile::Open(const std::filesystem::path& file,
                                                       Rows& rows) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // Nothing writes to the file before it has passed the read-only check.
  if (!CheckOrMoveAside(file, rows)) {
    rows.clear();
    return nullptr;
  }
  sqlite3* db = nullptr;
  const int rc =
      sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // The handle gets its owner before rc is tested, because SQLite usually returns one even when
  // opening fails, and it must still be closed. The error text is read while store is alive.
  std::unique_ptr<PreferencesFile> store(new PreferencesFile(file, db));
  if (rc != SQLITE_OK || !store->Prepare()) {
    Log::Error(Format("Preferences: cannot open store {0} ({1})", file.string(),
                      db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
    rows.clear();
    return nullptr;
  }
  return store;
}

PreferencesFile::PreferencesFile(std::filesystem::path path, sqlite3* db)
    : path_(std::move(path)), db_(db) {}

PreferencesFile::~PreferencesFile() {
  Close();
}

void PreferencesFile::Close() {
  // Statements go before their connection, since sqlite3_close_v2 would keep it alive while any
  // remained. SQLite ignores null pointers here, so a half-prepared store can be closed too.
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  upsert_ = nullptr;
  remove_ = nullptr;
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

// The order matters: SQLite cannot switch to WAL or change the synchronous setting inside a
// transaction, so both come before BEGIN, and the two statements can be compiled only once the
// table exists.
bool PreferencesFile::Prepare() {
  // Short: flushes run on the main thread, and a failed one is simply retried later.
  sqlite3_busy_timeout(db_, 250);
  // WAL keeps the last committed state readable after a crash mid-write; FULL syncs every commit.
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr);
  if (rc == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    if (mode == nullptr || std::string_view(mode) != "wal") {
      Log::Warning(Format("Preferences: {0} cannot use a write-ahead log; using a rollback journal",
                          path_.string()));
    }
  }
  sqlite3_finalize(stmt);
  // The table and the version that marks the file as ours come in together.
  if (!Exec("PRAGMA synchronous=FULL") || !Exec("BEGIN IMMEDIATE") || !Exec(kCreateTable) ||
      !Exec("PRAGMA user_version=1") || !Exec("COMMIT")) {
    // Autocommit is off only inside a transaction, so there is no rollback when BEGIN itself
    // failed or SQLite has already rolled back.
    if (db_ != nullptr && !sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
    return false;
  }
  const int rc1 =
      sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)",
                         -1, &upsert_, nullptr);
  const int rc2 =
      sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &remove_, nullptr);
  return rc1 == SQLITE_OK && rc2 == SQLITE_OK;
}

bool PreferencesFile::Exec(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool PreferencesFile::WriteChange(const Change& change) {
  if (change.key.size() > static_cast<size_t>(INT_MAX)) return false;
  // A null value means deletion, which needs just the key; a float 0.5 binds the key, type 1 and
  // 0.5.
  sqlite3_stmt* stmt = change.value != nullptr ? upsert_ : remove_;
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  // SQLITE_STATIC makes SQLite use the caller's bytes without a copy, so they must outlive the
  // step; the bindings are cleared below before the caller can change them.
  int rc = sqlite3_bind_text(stmt, 1, change.key.data(), static_cast<int>(change.key.size()),
                             SQLITE_STATIC);
  if (rc == SQLITE_OK && change.value != nullptr) {
    if (const int* i = std::get_if<int>(change.value)) {
      rc = sqlite3_bind_int(stmt, 2, kInt);
      if (rc == SQLITE_OK) rc = sqlite3_bind_int(stmt, 3, *i);
    } else if (const float* f = std::get_if<float>(change.value)) {
      rc = sqlite3_bind_int(stmt, 2, kFloat);
      // Widening to double is exact, so no float digits are lost. SQLite stores a NaN as NULL,
      // which this column allows.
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
  // The result of the reset is ignored because rc already holds the outcome of the step,
  // SQLITE_DONE on success.
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE;
}

bool PreferencesFile::Write(bool clearAll, const std::vector<Change>& changes) {
  bool ok = Exec("BEGIN IMMEDIATE");
  // Clearing comes first so that keys set after a DeleteAll survive: with "a" stored, DeleteAll
  // and then setting "b" leaves only "b". The first failing step stops the rest, and nothing is
  // committed.
  if (ok && clearAll) ok = Exec("DELETE FROM prefs");
  for (size_t i = 0; ok && i < changes.size(); ++i) ok = WriteChange(changes[i]);
  if (ok) ok = Exec("COMMIT");
  if (ok) return true;
  // Copied before the rollback, which would replace the connection's error message.
  const std::string message = sqlite3_errmsg(db_);
  if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
  Log::Error(Format("Preferences: flush to {0} failed ({1}); changes are kept for the next flush",
                    path_.string(), message));
  return false;
}

}  // namespace engine
