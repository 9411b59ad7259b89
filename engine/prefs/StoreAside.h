#pragma once
// Internal to the preferences store: moves a store that cannot be used out of the way, with its
// log files, under a name no earlier copy has, so the player's data is never overwritten.

#include <filesystem>

namespace engine {

/// Which files move.
enum class AsideScope {
  Everything,  // the store file and every log file next to it
  LogOnly,     // only the write-ahead log (and its index): the store itself stays
};

/// Renames the files to "<name>.corrupt" (or "<name>.corrupt.N", the first N for which no such
/// file or log file exists) keeping their suffixes ("-wal", "-shm", "-journal"), byte for byte as
/// they are. The "-shm" index is moved only when shmWasThere; otherwise the check made it and it
/// is removed. Returns the new name of the store, or an empty path (nothing moved) on failure.
std::filesystem::path MoveStoreAside(const std::filesystem::path& file, AsideScope scope,
                                     bool shmWasThere);

/// The file with a suffix appended ("preferences.db" + "-wal").
std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix);

}  // namespace engine
