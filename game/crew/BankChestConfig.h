#pragma once
// Crew: the bank chest table (remote-capable, "bankChestConfigData") and its draws. A draw walks
// the weights with a running sum and takes the first entry whose sum exceeds a uniform r in
// [0, total); the character and the rarity are drawn independently.

#include <string>
#include <string_view>
#include <vector>

#include "game/core/JsonConvertableConfig.h"
#include "game/crew/BankChestData.h"

namespace engine {
class Random;
}

namespace game {

class CharactersConfig;

class BankChestConfig : public JsonConvertableConfig<BankChestConfigData> {
 public:
  static constexpr std::string_view kDefaultName = "bank_chest_config";

  /// The rows in use (remote or built-in).
  /// (Named apart from the row type, which C++ would otherwise hide.)
  const std::vector<game::BankChestData>& BankChestDataList() const { return Data().bankChestData; }
  /// The first row of that type, or nullptr.
  const game::BankChestData* GetChestData(BankChestType chestType) const;
  /// That row's weight lists, or nullptr.
  const std::vector<int>* GetRareProbability(BankChestType chestType) const;
  const std::vector<CharacterProbability>* GetCharacterProbability(BankChestType chestType) const;
  /// The row's price in that currency; -1 when the row or the currency is missing.
  int GetPrice(BankChestType chestType, Currency currency) const;
  /// The lowest price in that currency over all rows; -1 when none has one.
  int GetCheapestPrice(Currency currency) const;

  /// The rarity drawn with the runtime's generator; -1 for a missing row or all-zero weights.
  int GetRandomRare(BankChestType chestType) const;
  /// The character id drawn with the runtime's generator; empty as for GetRandomRare.
  std::string GetRandomCharacter(BankChestType chestType) const;
  /// The same draws with a given r (0 <= r < total weight); for the draws and their tests.
  int RareForDraw(BankChestType chestType, int r) const;
  std::string CharacterForDraw(BankChestType chestType, int r) const;
  /// Total weights of a row (0 for a missing row).
  int RareWeightTotal(BankChestType chestType) const;
  int CharacterWeightTotal(BankChestType chestType) const;

  /// True when every draw of this chest gives a rarity and a character the table knows; the
  /// bank refuses to sell a chest that could yield nothing.
  bool CanDraw(BankChestType chestType, const CharactersConfig& characters) const;

  /// The index of the first weight whose running sum exceeds r, or -1.
  static int PickByWeight(const std::vector<int>& weights, int r);

  std::string_view GoogleSheetName() const override { return "BankChest"; }

 protected:
  std::string RemoteText() const override;

 private:
  std::vector<int> CharacterWeights(BankChestType chestType) const;
};

}  // namespace game
