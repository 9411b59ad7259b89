#pragma once
// Internal to the preferences store: checks an existing store file before anything writes to it.
//
// The check opens the file read-only, so it can neither replay a log into the file nor write
// anything back when it closes: a file that fails it is still exactly as it was found.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/PrefValue.h"

namespace engine {

/// Entries as read from a store file.
using StoreRows = std::vector<std::pair<std::string, PrefValue>>;

/// What the check found.
struct StoreCheck {
  enum class Status {
    Ok,             // our store (or an empty database): rows hold its entries
    Corrupt,        // not a readable database
    NotOurs,        // a readable database that is not a preferences store
    NeedsRecovery,  // an interrupted rollback-journal write must be rolled back first
    Failed,         // could not be opened at all (a folder, no permission ...)
  };
  Status status = Status::Failed;
  std::string message;
  /// Ok with the preferences table in it (not merely an empty database).
  bool hasTable = false;
};

/// Checks the store file read-only and reads its entries into rows (cleared unless Ok). With
/// ignoreLog the write-ahead log next to it is left out, to see whether the file alone is good.
StoreCheck CheckStore(const std::filesystem::path& file, bool ignoreLog, StoreRows& rows);

/// Rolls back an interrupted rollback-journal write (SQLite's own crash recovery) so the file
/// can be checked; false when that fails.
bool RecoverStoreJournal(const std::filesystem::path& file);

/// Whether the SQLite result code says the file is damaged or not a database.
bool IsCorruptionCode(int rc);

}  // namespace engine
