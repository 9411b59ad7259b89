/*
 * Copies the save folder between memory and the browser's IndexedDB. Loading and writing are both
 * asynchronous: a script starts the copy, and its completion calls an exported C function that
 * runs the stored callback or updates the counters. A hash of the folder's listing tells whether a
 * write is needed.
 */
#include "app/web/StoreSync.h"

#include <emscripten/emscripten.h>

#include <filesystem>
#include <utility>

#include "engine/core/Log.h"

namespace web {
namespace {

std::function<void()>& LoadedCallback() {
  static std::function<void()> callback;
  return callback;
}

// Receives the results of finished writes. It is the object that called Sync last, and it must
// outlive the writes still running.
StoreSync* g_active = nullptr;

uint64_t Mix(uint64_t hash, uint64_t value) {
  // FNV-1a over the value's bytes: enough to notice that something changed.
  for (int i = 0; i < 8; ++i) {
    hash ^= (value >> (i * 8)) & 0xFF;
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void seven_web_store_loaded(int ok) {
  if (!ok)
    engine::Log::Warning("The saved game could not be read from the browser; starting afresh");
  // The slot is emptied before the callback runs, so it runs at most once per load. It also runs
  // after a failure, so the game still starts.
  if (auto callback = std::exchange(LoadedCallback(), {})) callback();
}

EMSCRIPTEN_KEEPALIVE void seven_web_store_synced(int ok) {
  if (g_active) g_active->OnFinished(ok != 0);
}
}

void StoreSync::MountAndLoad(std::function<void()> loaded) {
  // Stored before the script runs, because a failed mount reports back at once, inside this call.
  LoadedCallback() = std::move(loaded);
  EM_ASM(
      {
        var folder = UTF8ToString($0);
        try {
          // The mounted folder starts empty; the saved files appear when the syncfs call below,
          // with true for reading in, has finished.
          FS.mkdir(folder);
          FS.mount(IDBFS, {}, folder);
        } catch (e) {
          console.error('cannot mount the save folder: ' + e);
          Module._seven_web_store_loaded(0);
          return;
        }
        FS.syncfs(
            true, function(err) {
              if (err) console.error('cannot read the saved game: ' + err);
              Module._seven_web_store_loaded(err ? 0 : 1);
            });
      },
      kFolder);
}

uint64_t StoreSync::Signature() {
  uint64_t hash = 1469598103934665603ull;
  std::error_code ec;
  // The error code makes a missing folder count as empty instead of throwing. Subfolders are not
  // descended into.
  for (const auto& entry : std::filesystem::directory_iterator(kFolder, ec)) {
    for (char c : entry.path().filename().string()) hash = Mix(hash, static_cast<uint8_t>(c));
    std::error_code fileEc;
    hash = Mix(hash, static_cast<uint64_t>(entry.file_size(fileEc)));
    const auto time = entry.last_write_time(fileEc);
    hash = Mix(hash, static_cast<uint64_t>(time.time_since_epoch().count()));
  }
  return hash;
}

void StoreSync::SyncIfChanged() {
  const uint64_t now = Signature();
  // The first call has no earlier signature to compare with, so it writes.
  if (known_ && now == written_) return;
  Sync();
}

void StoreSync::Sync() {
  // Taken before the copy starts, so a file changed while the write runs gives a different
  // signature and is written by a later SyncIfChanged.
  written_ = Signature();
  known_ = true;
  g_active = this;
  ++started_;
  // One write at a time: a request during a write runs once more after it, and every request
  // is answered (seven_web_store_synced) so the counters meet again.
  EM_ASM({
    var sync = Module.sevenSync || (Module.sevenSync = {running : false, again : 0});
    if (sync.running) {
      // Three quick requests give one running write and a count of 2. Two more writes follow, one
      // after the other, and started and finished both reach 3.
      sync.again++;
      return;
    }
    sync.running = true;
    function run() {
      FS.syncfs(
          false, function(err) {
            if (err) console.error('cannot save the game in the browser: ' + err);
            Module._seven_web_store_synced(err ? 0 : 1);
            if (sync.again > 0) {
              sync.again--;
              run();
            } else {
              sync.running = false;
            }
          });
    }
    run();
  });
}

void StoreSync::OnFinished(bool ok) {
  ++finished_;
  // Said once per run of failures: the store itself flushed, only the browser's copy is behind.
  if (!ok && !lastFailed_)
    engine::Log::Error(
        "The game could not be saved in the browser's storage; progress since the last save "
        "is lost when the page closes");
  lastFailed_ = !ok;
}

}  // namespace web
