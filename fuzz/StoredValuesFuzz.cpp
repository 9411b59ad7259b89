// Fuzzes the JSON and text values the game keeps in the preferences store, each read by the code
// that reads it in play. The first input byte picks the value, the rest is the stored text.
// A subsystem that keeps a new kind of value adds its reader to Readers().

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "engine/scene/Runtime.h"
#include "fuzz/FuzzSupport.h"
#include "game/analytics/AnalyticsSceneValues.h"
#include "game/core/GameData.h"
#include "game/islands/IslandSeams.h"

namespace {

struct StoredValue {
  const char* what;
  std::function<void(engine::Preferences& prefs, std::string_view text)> read;
};

const std::vector<StoredValue>& Readers() {
  static const std::vector<StoredValue> readers = {
      // A spawn point's time of death, under its stable id (binary ticks as decimal text).
      {"timestamp",
       [](engine::Preferences& prefs, std::string_view text) {
         prefs.SetString("40001", text);
         (void)game::GameData::GetTime(40001);
       }},
      // The crew roster, as the analytics context reads it.
      {"crew roster",
       [](engine::Preferences& prefs, std::string_view text) {
         prefs.SetString("crew_member_list_data", text);
         (void)game::AnalyticsSceneValues::Crew();
       }},
      // Dropped loot records, as leaving the island discards them.
      {"dropped loot",
       [](engine::Preferences& prefs, std::string_view text) {
         prefs.SetInt(game::IslandSeams::kDroppedLootCountKey, 1);
         prefs.SetString(std::string(game::IslandSeams::kDroppedLootKey) + "0", text);
         game::IslandSeams::DroppedLootLeavingIsland();
       }},
  };
  return readers;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  engine::Runtime& runtime = fuzz::SharedRuntime();
  const StoredValue& reader = Readers()[data[0] % Readers().size()];
  reader.read(runtime.Prefs(), fuzz::AsText(data + 1, size - 1));
  runtime.Prefs().DeleteAll();
  return 0;
}
