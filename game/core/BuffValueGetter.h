#pragma once
// The academy buff in force for a kind: the academy table's row at the stored level. The extra
// buffs of interactive objects are not part of it.

#include "game/core/BuffType.h"
#include "game/core/ShipAdditionalBuff.h"
#include "game/core/ShipBuffsStatsHolder.h"

namespace game {

class BuffValueGetter {
 public:
  /// Reads through the two holders (which must outlive this object).
  BuffValueGetter(const ShipBuffsStatsHolder& levels, const ShipAdditionalBuff& extras)
      : bufsStatsHolder(&levels), shipAdditionalBuff(&extras) {}

  /// The `Value` of `academyBuffsConfig.GetBuffByLevel(type, level)` at the stored level of
  /// `type`; 0 when the table has no such row (GetBuffByLevel gives nullptr past the end) or the
  /// kind has no level. A template so the academy table can arrive with the academy.
  template <class AcademyBuffsConfig>
  float GetBuf(BuffType type, const AcademyBuffsConfig& academyBuffsConfig) const {
    const int level = (*bufsStatsHolder)[type];
    if (level < 0) return 0.0f;
    const auto* row = academyBuffsConfig.GetBuffByLevel(type, level);
    return row ? static_cast<float>(row->Value) : 0.0f;
  }

  const ShipBuffsStatsHolder& Levels() const { return *bufsStatsHolder; }
  const ShipAdditionalBuff& Extras() const { return *shipAdditionalBuff; }

 private:
  const ShipBuffsStatsHolder* bufsStatsHolder;
  const ShipAdditionalBuff* shipAdditionalBuff;
};

}  // namespace game
