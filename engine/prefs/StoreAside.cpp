/*
 * Finds one unused base name and renames the store and its log files to it, so the copies still
 * belong together by suffix. The name is settled before anything moves. The store file goes first,
 * and if that rename fails the logs stay untouched beside it.
 */
#include "engine/prefs/StoreAside.h"

#include <system_error>

#include "engine/core/Format.h"

namespace engine {
namespace {

constexpr const char* kLogSuffixes[] = {"-wal", "-shm", "-journal"};

// Far more copies than anyone keeps; past it nothing is moved rather than anything overwritten.
constexpr int kMaxAsideCopies = 1'000'000;

// A check that errors counts as "exists", so a name that cannot be examined is not picked.
bool AnyExists(const std::filesystem::path& base) {
  std::error_code ec;
  if (std::filesystem::exists(base, ec) || ec) return true;
  for (const char* suffix : kLogSuffixes) {
    if (std::filesystem::exists(WithSuffix(base, suffix), ec) || ec) return true;
  }
  return false;
}

// For "p.db" this tries "p.db.corrupt", then "p.db.corrupt.1", "p.db.corrupt.2" and so on; a
// leftover "p.db.corrupt-wal" alone is enough to rule out the first.
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
  std::filesystem::path aside = WithSuffix(file, ".corrupt");
  for (int n = 1; AnyExists(aside); ++n) {
    if (n > kMaxAsideCopies) return {};
    aside = file;
    aside += Format(".corrupt.{0}", n);
  }
  return aside;
}

}  // namespace

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

std::filesystem::path MoveStoreAside(const std::filesystem::path& file, AsideScope scope,
                                     bool shmWasThere) {
  const std::filesystem::path aside = FreeAsideName(file);
  if (aside.empty()) return {};
  std::error_code ec;
  if (scope == AsideScope::Everything && std::filesystem::exists(file, ec)) {
    std::filesystem::rename(file, aside, ec);
    if (ec) return {};
  }
  for (const char* suffix : kLogSuffixes) {
    const std::string_view name(suffix);
    // A rollback journal belongs to the store file, which stays in this scope, so the two must not
    // be separated.
    if (scope == AsideScope::LogOnly && name == "-journal") continue;
    const std::filesystem::path log = WithSuffix(file, suffix);
    if (!std::filesystem::exists(log, ec)) continue;
    if (name == "-shm" && !shmWasThere) {
      std::filesystem::remove(log, ec);
      continue;
    }
    std::filesystem::rename(log, WithSuffix(aside, suffix), ec);
    // A log left in place would be replayed into the fresh store: better gone than that.
    if (ec) std::filesystem::remove(log, ec);
  }
  return aside;
}

}  // namespace engine
