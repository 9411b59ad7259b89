/*
 * Turns a balance and a chest's unit price into an offer, trying keys first and crystals second.
 */
#include "game/crew/BankOffer.h"

#include <algorithm>

#include "game/crew/BankChestConfig.h"

namespace game {

BankOffer BankOffer::InCurrency(const BankChestConfig& config, BankChestType chestType,
                                Currency currency, int balance) {
  // With a price of 3 and a balance of 35, 11 chests are available and 10 are chosen. A missing
  // price (-1) or a zero price gives 0 available, which also avoids dividing by zero.
  BankOffer offer;
  offer.currency = currency;
  offer.unitPrice = config.GetPrice(chestType, currency);
  offer.availableQuantity = offer.unitPrice > 0 ? std::max(0, balance) / offer.unitPrice : 0;
  offer.chosenQuantity = std::min(offer.availableQuantity, defaultQuantity);
  return offer;
}

BankOffer BankOffer::Make(const BankChestConfig& config, BankChestType chestType, int keys,
                          int crystals) {
  BankOffer offer = InCurrency(config, chestType, Currency::Key, keys);
  // The crystal offer stands even when crystals pay for no chest either.
  if (offer.availableQuantity < 1)
    offer = InCurrency(config, chestType, Currency::Crystal, crystals);
  return offer;
}

}  // namespace game
