#pragma once
// Islands: the record of the island multiplier table (JSON root "IslandConfigData").

#include <vector>

#include "engine/content/FieldVisitor.h"
#include "game/islands/IslandData.h"

namespace game {

struct IslandConfigData {
  /// One row per island number; at least one row.
  std::vector<IslandData> islandsData;

  void Fields(engine::FieldVisitor& v) { v.Field("islandsData", islandsData); }
};

}  // namespace game
