#pragma once
// The player's data in the browser: the data folder is an IndexedDB-backed mount, read back once
// before the game starts and written out after every change to its files (each store flush), so
// progress survives a reload or a closed tab. Writing out is asynchronous; a request while one
// runs waits its turn.

#include <cstdint>
#include <functional>
#include <string>

namespace web {

class StoreSync {
 public:
  /// Where the data folder is mounted.
  static constexpr const char* kFolder = "/save";

  /// Mounts the folder and reads back what the browser kept; `loaded` runs once that is done
  /// (also when it failed, logged: the game then starts afresh).
  static void MountAndLoad(std::function<void()> loaded);

  /// Writes the folder out when a file in it changed since the last write.
  void SyncIfChanged();
  /// Writes the folder out now.
  void Sync();

  /// Writes started, and finished (with or without an error).
  int Started() const { return started_; }
  int Finished() const { return finished_; }
  bool Busy() const { return started_ != finished_; }
  bool LastFailed() const { return lastFailed_; }

  /// Called from the page when a write has finished.
  void OnFinished(bool ok);

 private:
  /// Names, sizes and change times of the folder's files, folded into one number.
  static uint64_t Signature();

  uint64_t written_ = 0;
  bool known_ = false;
  int started_ = 0;
  int finished_ = 0;
  bool lastFailed_ = false;
};

}  // namespace web
