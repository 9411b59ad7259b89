#pragma once
// Crew: one bank chest's row (prices per currency, rarity weights, character weights) and the
// table's record ({"bankChestData": [rows]}).

#include <string>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "game/core/Currency.h"

namespace game {

enum class BankChestType {
  Chest = 0,
  SuperChest = 1,
};

struct ChestPrice {
  Currency currency = Currency::None;
  int price = 0;

  void Fields(engine::FieldVisitor& v) {
    v.Field("currency", currency);
    v.Field("price", price);
  }
};

struct CharacterProbability {
  std::string characterId;
  int probability = 0;

  void Fields(engine::FieldVisitor& v) {
    v.Field("characterId", characterId);
    v.Field("probability", probability);
  }
};

struct BankChestData {
  BankChestType bankChestType = BankChestType::Chest;
  std::vector<ChestPrice> chestPrice;
  /// Entry i is the weight of rarity i.
  std::vector<int> raresProbability;
  std::vector<CharacterProbability> characterProbability;

  /// The price in that currency, or 0 when the row has none.
  int GetPrice(Currency currency) const {
    for (const ChestPrice& p : chestPrice)
      if (p.currency == currency) return p.price;
    return 0;
  }

  void Fields(engine::FieldVisitor& v) {
    v.Field("bankChestType", bankChestType);
    v.Field("chestPrice", chestPrice);
    v.Field("raresProbability", raresProbability);
    v.Field("characterProbability", characterProbability);
  }
};

struct BankChestConfigData {
  std::vector<BankChestData> bankChestData;

  void Fields(engine::FieldVisitor& v) { v.Field("bankChestData", bankChestData); }
};

}  // namespace game

template <>
struct engine::EnumTraits<game::BankChestType> {
  static constexpr EnumName kNames[] = {{0, "Chest"}, {1, "SuperChest"}};
};
