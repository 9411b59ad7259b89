#pragma once
// The marketplace's table: the size of the middle deal. It takes no remote override, so the
// asset's value is the one in use.

#include "engine/content/FieldVisitor.h"

namespace game {

struct MarketConfigData {
  int averageNumberOfBarrels = 5;

  void Fields(engine::FieldVisitor& v) {
    v.Field("averageNumberOfBarrels", averageNumberOfBarrels);
  }
};

class MarketConfig {
 public:
  /// The asset under assets/tables/.
  static constexpr const char* kDefaultName = "market_config";

  /// Barrels of the middle deal.
  int NeedAverageNumberOfBarrels() const { return data.averageNumberOfBarrels; }
  int AverageNumberOfBarrels() const { return data.averageNumberOfBarrels; }

  MarketConfigData data;

  void Fields(engine::FieldVisitor& v) { data.Fields(v); }
};

}  // namespace game
