#pragma once
// Offers: the shipyard coin chest's table ("UpgradeChestOffer"): chests per batch, the cooldown
// from the first chest of a batch to the refill, and three chance thresholds with their payout
// multipliers. It takes no remote override.

#include <string_view>

#include "engine/content/FieldVisitor.h"
#include "game/core/JsonConvertableConfig.h"

namespace game {

struct UpgradeChestConfigData {
  int chestCooldownShowSec = 3600;
  int chestCapOffer = 3;
  float maxChances = 0.5f;
  float midChances = 0.4f;
  float minChances = 0.1f;
  float maxWin = 3.0f;
  float midWin = 1.5f;
  float minWin = 1.0f;

  void Fields(engine::FieldVisitor& v) {
    v.Field("chestCooldownShowSec", chestCooldownShowSec);
    v.Field("chestCapOffer", chestCapOffer);
    v.Field("maxChances", maxChances);
    v.Field("midChances", midChances);
    v.Field("minChances", minChances);
    v.Field("maxWin", maxWin);
    v.Field("midWin", midWin);
    v.Field("minWin", minWin);
  }
};

class UpgradeChestConfig : public JsonConvertableConfig<UpgradeChestConfigData> {
 public:
  /// The asset under assets/tables/.
  static constexpr std::string_view kDefaultName = "upgrade_chest_config";

  /// The last draw of CheckChances.
  float Result = 0.0f;

  int ChestCooldownShowSec() const { return Data().chestCooldownShowSec; }
  int ShowTime() const { return ChestCooldownShowSec(); }
  int ChestCapOffer() const { return Data().chestCapOffer; }
  int MaxCap() const { return ChestCapOffer(); }
  float MaxChances() const { return Data().maxChances; }
  float MidChances() const { return Data().midChances; }
  float MinChances() const { return Data().minChances; }
  float MaxChancesOffer() const { return MaxChances(); }
  float MidChancesOffer() const { return MidChances(); }
  float MinChancesOffer() const { return MinChances(); }
  float MaxWin() const { return Data().maxWin; }
  float MidWin() const { return Data().midWin; }
  float MinWin() const { return Data().minWin; }
  float MaxWinOffer() const { return MaxWin(); }
  float MidWinOffer() const { return MidWin(); }
  float MinWinOffer() const { return MinWin(); }

  /// Draws Result from [0, max + mid + min] and returns the multiplier it lands on: minWin from
  /// maxChances up, midWin above minChances, maxWin at or below minChances.
  float CheckChances();
  /// The multiplier of a draw `result` (the rule of CheckChances).
  float MultiplierFor(float result) const;

  std::string_view GoogleSheetName() const override { return "UpgradeChestOffer"; }
  /// The table has no remote override.
  void SetExternaSerializablelData() override {}
};

}  // namespace game
