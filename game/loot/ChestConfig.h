#pragma once
// Loot: the shared chest settings (assets/tables/chest_config.json). The table is loaded once per
// runtime and shared, so its chest counter counts the chests taken since launch, across islands.
// The chance of the advert offer is not read from here but from the remote configuration.

#include "engine/content/FieldVisitor.h"

namespace game {

class ChestConfig {
 public:
  /// Gold factor of a chest paid out after a watched advert.
  int coinsMultiplier = 3;
  /// The first this-many chests of a run never offer the advert.
  int firstsNotOfferChestes = 3;
  /// The multiplier panel (a RewardChestPanel).
  engine::TemplateRef rewardChestPanel;
  /// Chests taken since the table was loaded; starts at the table's value.
  int currentChest = 0;
  /// Kept in the table for completeness; the live chance is the remote `chanceChestPremium`.
  int coinChestRewardedProbability = 0;

  /// The table's name under assets/tables/.
  static constexpr const char* kTableName = "chest_config";

  int CoinsMultiplier() const { return coinsMultiplier; }
  /// The panel template (loaded by name on first use); nullptr when missing.
  const engine::Template* RewardChestPanel();
  /// The remote configuration's `chanceChestPremium`, percent, read at each call.
  static int CoinChestRewardedProbability();
  /// Draws r in 0..100; true when r < the chance and more than firstsNotOfferChestes chests were
  /// taken (the count includes the chest being taken).
  bool isRewardedChest() const;
  /// One more chest taken.
  void AddCurrentChestValue() { ++currentChest; }

  void Fields(engine::FieldVisitor& v);
};

}  // namespace game
