#pragma once
// Internal to the preferences store: the SQLite file behind Preferences. Not for game code.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/PrefValue.h"
#include "engine/prefs/StoreCheck.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// One open store file; writes go out in a single transaction each.
class PreferencesFile {
 public:
  /// One key to write: a value to store, or null to delete the key.
  struct Change {
    std::string_view key;
    const PrefValue* value = nullptr;
  };
  /// Entries as read from the file.
  using Rows = StoreRows;

  /// Opens or creates the store and reads every entry into rows. The file is checked read-only
  /// first; one that is damaged or not a store of ours is moved aside with its log files,
  /// exactly as found, to "<name>.corrupt[.N]" (logged) and a fresh one is created in its place.
  /// A write-ahead log that does not belong to a good store is moved aside alone.
  /// Returns null (logged) when no store can be opened there.
  static std::unique_ptr<PreferencesFile> Open(const std::filesystem::path& file, Rows& rows);

  /// Closes the file.
  ~PreferencesFile();
  PreferencesFile(const PreferencesFile&) = delete;
  PreferencesFile& operator=(const PreferencesFile&) = delete;

  /// Applies the changes (after deleting everything when clearAll) in one transaction; on failure
  /// nothing is applied, the error is logged and false is returned.
  bool Write(bool clearAll, const std::vector<Change>& changes);
  /// The file this store lives in.
  const std::filesystem::path& Path() const { return path_; }

 private:
  PreferencesFile(std::filesystem::path path, sqlite3* db);
  bool Prepare();
  bool Exec(const char* sql);
  bool WriteChange(const Change& change);
  void Close();

  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
};

}  // namespace engine
