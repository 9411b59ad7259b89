#pragma once
// Crew: what the bank's buying screen offers for one chest type: keys first, crystals when keys
// do not pay for a single chest.

#include "game/core/Currency.h"
#include "game/crew/BankChestData.h"

namespace game {

class BankChestConfig;

struct BankOffer {
  /// How many chests the "several" button opens by default.
  static constexpr int defaultQuantity = 10;

  Currency currency = Currency::Key;
  /// -1 when the chest has no price in that currency.
  int unitPrice = -1;
  int availableQuantity = 0;
  int chosenQuantity = 0;

  /// The offer in one currency for a balance.
  static BankOffer InCurrency(const BankChestConfig& config, BankChestType chestType,
                              Currency currency, int balance);
  /// The screen's offer: in keys, or in crystals when keys buy less than one chest.
  static BankOffer Make(const BankChestConfig& config, BankChestType chestType, int keys,
                        int crystals);
};

}  // namespace game
