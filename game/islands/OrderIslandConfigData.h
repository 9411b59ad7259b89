#pragma once
// Islands: the record of the island order table, as the remote configuration writes it
// (JSON root "OrderIslandConfigData").

#include <vector>

#include "engine/content/FieldVisitor.h"
#include "game/islands/OrderData.h"

namespace game {

struct OrderIslandConfigData {
  /// One row per island number, in play order; each tag at most once.
  std::vector<OrderData> dataConfig;
  /// Carried in the record; nothing in the game reads them.
  int minCrystal = 0;
  int maxCrystal = 0;
  int minKey = 0;
  int maxKey = 0;

  void Fields(engine::FieldVisitor& v) {
    v.Field("dataConfig", dataConfig);
    v.Field("minCrystal", minCrystal);
    v.Field("maxCrystal", maxCrystal);
    v.Field("minKey", minKey);
    v.Field("maxKey", maxKey);
  }
};

}  // namespace game
