// Fuzzes a localisation file: the input is written as an English text file, loaded with the
// game's texts and every key is filled with values, as the interface does.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/content/Assets.h"
#include "fuzz/FuzzSupport.h"
#include "game/publisher/LocalizationTable.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path root = fuzz::ScratchFolder() / "texts";
  std::error_code ec;
  std::filesystem::create_directories(root / "localization", ec);
  fuzz::WriteFile(root / "localization" / "en.json", fuzz::AsText(data, size));

  const engine::Assets assets(root);
  game::LocalizationTable texts;
  texts.Load(assets, "en");
  texts.Load(assets, "de");  // English underneath another language
  const game::VorlaneTextValues values = {std::string("1"), std::nullopt, std::string("{0}"),
                                          std::string(""), std::string("\xff")};
  for (const char* key : {"utils_timer_hour", "missing", ""}) (void)texts.Get(key, values);
  (void)game::LocalizationTable::Fill(std::string(fuzz::AsText(data, size)), values);
  return 0;
}
