// Fuzzes the preferences store file with its write-ahead log: the input is the store file and
// the log (a 4-byte little-endian length of the store part first, then the store, then the log).
// The store is opened, read, written and opened again, as a game start and a save would.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/prefs/Preferences.h"
#include "fuzz/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;

void Clear(const fs::path& folder) {
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder, ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const size_t storeSize = static_cast<size_t>(data[0]) | static_cast<size_t>(data[1]) << 8 |
                           static_cast<size_t>(data[2]) << 16 | static_cast<size_t>(data[3]) << 24;
  const std::string_view rest = fuzz::AsText(data + 4, size - 4);
  const std::string_view store = rest.substr(0, std::min(storeSize, rest.size()));
  const std::string_view log = rest.substr(store.size());

  const fs::path folder = fuzz::ScratchFolder() / "store";
  Clear(folder);
  const fs::path file = folder / "preferences.db";
  fuzz::WriteFile(file, store);
  if (!log.empty()) fuzz::WriteFile(fs::path(file.string() + "-wal"), log);

  {
    auto prefs = engine::Preferences::OpenFile(file);
    (void)prefs->ToJson();
    prefs->SetInt("island", prefs->GetInt("island") + 1 > 0 ? 1 : 0);
    prefs->SetString("crew_member_list_data", prefs->GetString("crew_member_list_data", "[]"));
    prefs->DeleteKey("Gold");
    prefs->Flush();
  }
  (void)engine::Preferences::OpenFile(file)->ToJson();
  return 0;
}
