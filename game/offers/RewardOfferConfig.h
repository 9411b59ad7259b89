#pragma once
// Offers: the gift offer's table ("RewardOffer"): how long the wait before the gift button is,
// how long the button stays, the first-game cooldowns, and per island the weights of a gold
// offer against a black-mark offer. It takes no remote override.

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/EnumNames.h"
#include "game/core/JsonConvertableConfig.h"

namespace game {

/// What a gift offer pays.
enum class TypeReward { Coin = 0, BlackCoin = 1 };

/// One island's weights of the two kinds.
struct RandomizeByIsland {
  int coinOfferWeigth = 1;
  int blackOfferWeigth = 0;

  void Fields(engine::FieldVisitor& v) {
    v.Field("coinOfferWeigth", coinOfferWeigth);
    v.Field("blackOfferWeigth", blackOfferWeigth);
  }
};

struct RewardOfferConfigData {
  int minTimeBetweenShowSec = 90;
  int maxTimeBetweenShowSec = 180;
  int lengthTimeOffer = 20;
  int initialCooldownSec = 60;
  int startFirstCooldownSec = 180;
  /// Indexed by the island number; 3 rows when created empty.
  std::vector<RandomizeByIsland> randomizeByIsland = std::vector<RandomizeByIsland>(3);

  void Fields(engine::FieldVisitor& v) {
    v.Field("minTimeBetweenShowSec", minTimeBetweenShowSec);
    v.Field("maxTimeBetweenShowSec", maxTimeBetweenShowSec);
    v.Field("lengthTimeOffer", lengthTimeOffer);
    v.Field("initialCooldownSec", initialCooldownSec);
    v.Field("startFirstCooldownSec", startFirstCooldownSec);
    v.Field("randomizeByIsland", randomizeByIsland);
  }
};

class RewardOfferConfig : public JsonConvertableConfig<RewardOfferConfigData> {
 public:
  /// The asset under assets/tables/.
  static constexpr std::string_view kDefaultName = "reward_offer_config";

  /// The kind of the current offer (set by ChoiceTypeReward).
  TypeReward typeReward = TypeReward::Coin;

  /// A fresh draw from [min, max) seconds (min when the range is empty).
  int ShowTime() const;
  /// The weights of the current island's row (the last row past the end; 1 and 0 without rows).
  int coinOfferChance() const;
  int blackOfferChance() const;
  /// Draws the kind: black marks when the draw lands past the gold weight and the academy is
  /// built; gold otherwise. Stores and returns it.
  TypeReward ChoiceTypeReward();
  /// True once the island's academy has a level above 0.
  static bool isAllowShowBlackMarkOffer();

  int LengthTimeOffer() const { return Data().lengthTimeOffer; }
  int MinTimeBetweenShowSec() const { return Data().minTimeBetweenShowSec; }
  int MaxTimeBetweenShowSec() const { return Data().maxTimeBetweenShowSec; }
  int InitialCooldownSec() const { return Data().initialCooldownSec; }
  int InitalCooldown() const { return InitialCooldownSec(); }
  int StartFirstCooldownSec() const { return Data().startFirstCooldownSec; }
  const std::vector<game::RandomizeByIsland>& RandomizeByIsland() const {
    return Data().randomizeByIsland;
  }

  std::string_view GoogleSheetName() const override { return "RewardOffer"; }
  /// The table has no remote override.
  void SetExternaSerializablelData() override {}

 private:
  const game::RandomizeByIsland* IslandRow() const;
};

}  // namespace game

template <>
struct engine::EnumTraits<game::TypeReward> {
  static constexpr EnumName kNames[] = {{0, "Coin"}, {1, "BlackCoin"}};
};
