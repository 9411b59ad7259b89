#include "engine/prefs/StoreCheck.h"

#include <sqlite3.h>

#include <climits>
#include <cstdio>
#include <limits>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Stored next to each value, so a float never reads back as an int and NaN (kept as NULL by
// SQLite) still reads back as a float.
enum StoredType : int { kInt = 0, kFloat = 1, kString = 2 };

// The user_version a store of ours carries once it has been opened for writing.
constexpr int kStoreVersion = 1;

using Status = StoreCheck::Status;

// A file: URI for the path, so the read-only and ignore-the-log options can be given; every
// byte that could end or change the path part is escaped.
std::string FileUri(const std::filesystem::path& file, bool ignoreLog) {
  const std::string path = std::filesystem::absolute(file).string();
  std::string uri = "file:";
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                       (byte >= '0' && byte <= '9') || c == '/' || c == '-' || c == '_' ||
                       c == '.' || c == '~';
    if (plain) {
      uri += c;
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
      uri += escaped;
    }
  }
  uri += ignoreLog ? "?immutable=1" : "?mode=ro";
  return uri;
}

// One open read-only connection, closed on every way out.
class ReadOnlyDb {
 public:
  ReadOnlyDb(const std::filesystem::path& file, bool ignoreLog) {
    rc_ = sqlite3_open_v2(FileUri(file, ignoreLog).c_str(), &db_,
                          SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (db_ != nullptr) {
      sqlite3_extended_result_codes(db_, 1);
      // A read-only connection cannot checkpoint anyway; this keeps it so if that ever changes.
      sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
  }
  ~ReadOnlyDb() { sqlite3_close_v2(db_); }
  ReadOnlyDb(const ReadOnlyDb&) = delete;
  ReadOnlyDb& operator=(const ReadOnlyDb&) = delete;

  sqlite3* Get() const { return db_; }
  int OpenCode() const { return rc_; }

 private:
  sqlite3* db_ = nullptr;
  int rc_ = SQLITE_OK;
};

// One prepared statement, finalised on every way out.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  /// SQLITE_ROW, SQLITE_DONE or an error code.
  int Step() { return rc_ == SQLITE_OK ? sqlite3_step(stmt_) : rc_; }
  sqlite3_stmt* Get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = SQLITE_OK;
};

std::string Text(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text != nullptr ? text : "";
}

StoreCheck Failure(sqlite3* db, int rc) {
  StoreCheck check;
  if ((rc & 0xff) == SQLITE_READONLY && rc != SQLITE_READONLY) {
    check.status = Status::NeedsRecovery;
  } else {
    check.status = IsCorruptionCode(rc) ? Status::Corrupt : Status::Failed;
  }
  check.message =
      db != nullptr && sqlite3_extended_errcode(db) == rc ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  return check;
}

StoreCheck NotOurs(std::string message) {
  return StoreCheck{Status::NotOurs, std::move(message)};
}

bool ReadRow(sqlite3_stmt* select, StoreRows& rows, const std::filesystem::path& file) {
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

// "" when the prefs table has our columns with the key as its primary key; else what differs.
// Without the key a write would add a row beside the old one and the old one would win.
std::string PrefsTableShape(sqlite3* db) {
  static const char* const kColumns[] = {"key", "type", "value"};
  Statement info(db, "PRAGMA table_info(prefs)");
  int column = 0;
  int rc;
  while ((rc = info.Step()) == SQLITE_ROW) {
    const std::string name = Text(info.Get(), 1);
    const bool isKey = sqlite3_column_int(info.Get(), 5) != 0;
    if (column >= 3 || name != kColumns[column]) return "its prefs table has other columns";
    if (isKey != (column == 0)) return "its prefs table is not keyed by its key column";
    ++column;
  }
  if (rc != SQLITE_DONE) return sqlite3_errmsg(db);
  return column == 3 ? "" : "its prefs table has other columns";
}

}  // namespace

bool IsCorruptionCode(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

StoreCheck CheckStore(const std::filesystem::path& file, bool ignoreLog, StoreRows& rows) {
  rows.clear();
  ReadOnlyDb db(file, ignoreLog);
  if (db.OpenCode() != SQLITE_OK) return Failure(db.Get(), db.OpenCode());

  // A damaged page found now is far better than a flush that fails on it every time later.
  {
    Statement check(db.Get(), "PRAGMA quick_check");
    const int rc = check.Step();
    if (rc != SQLITE_ROW) return Failure(db.Get(), rc);
    const std::string result = Text(check.Get(), 0);
    if (result != "ok") return StoreCheck{Status::Corrupt, result};
  }

  // Ours holds the prefs table and nothing else; a fresh database holds nothing at all.
  std::string prefsType;
  std::string other;
  {
    Statement schema(db.Get(), "SELECT type, name, tbl_name FROM sqlite_master");
    int rc;
    while ((rc = schema.Step()) == SQLITE_ROW) {
      const std::string type = Text(schema.Get(), 0);
      const std::string name = Text(schema.Get(), 1);
      if (name == "prefs") {
        prefsType = type;
      } else if (type == "index" && Text(schema.Get(), 2) == "prefs" &&
                 name.rfind("sqlite_autoindex_", 0) == 0) {
        // The key index SQLite makes itself; the shape check below judges the table.
      } else if (other.empty()) {
        other = Format("the {0} \"{1}\"", type, name);
      }
    }
    if (rc != SQLITE_DONE) return Failure(db.Get(), rc);
  }
  if (!prefsType.empty() && prefsType != "table") return NotOurs("its prefs is a " + prefsType);
  if (!other.empty()) return NotOurs("it holds " + other);
  const bool hasPrefsTable = !prefsType.empty();
  int version = 0;
  {
    Statement pragma(db.Get(), "PRAGMA user_version");
    const int rc = pragma.Step();
    if (rc != SQLITE_ROW) return Failure(db.Get(), rc);
    version = sqlite3_column_int(pragma.Get(), 0);
  }
  if (!hasPrefsTable) {
    if (version == 0) return StoreCheck{Status::Ok, "", false};
    return NotOurs(Format("an empty database of version {0}", version));
  }
  if (version != kStoreVersion) return NotOurs(Format("a database of version {0}", version));
  if (std::string shape = PrefsTableShape(db.Get()); !shape.empty()) return NotOurs(shape);

  Statement select(db.Get(), "SELECT key, type, value FROM prefs");
  int rc;
  while ((rc = select.Step()) == SQLITE_ROW) ReadRow(select.Get(), rows, file);
  if (rc != SQLITE_DONE) {
    rows.clear();
    return Failure(db.Get(), rc);
  }
  return StoreCheck{Status::Ok, "", true};
}

bool RecoverStoreJournal(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  // Reading the schema is what makes SQLite roll the hot journal back.
  if (rc == SQLITE_OK)
    rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  sqlite3_close_v2(db);
  return rc == SQLITE_OK;
}

}  // namespace engine
