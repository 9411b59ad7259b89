/*
 * Looks up chest rows and prices and makes weighted draws over the table's current rows. Lookups
 * by type go through GetChestData, so a missing row shows up as nullptr, -1, 0 or an empty result
 * further along. A random draw has two steps: the weight total sets the range of the number, and
 * the ForDraw methods turn that number into an entry. The second step uses no randomness, so a
 * given number gives the same entry for the same table.
 */
#include "game/crew/BankChestConfig.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"
#include "game/crew/CharactersConfig.h"
#include "game/publisher/Vorlane.h"

namespace game {
namespace {

int Total(const std::vector<int>& weights) {
  return std::accumulate(weights.begin(), weights.end(), 0);
}

// A total of 0 takes no number from the generator and returns 0. With all-zero weights
// PickByWeight then finds no sum above 0 and returns -1, so an empty draw needs no special case.
int Draw(int total) {
  return total > 0 ? engine::Runtime::Current().Rng().Range(0, total) : 0;
}

}  // namespace

// The pointer leads into the table's own list, so it must not be kept across a change of that
// data.
const game::BankChestData* BankChestConfig::GetChestData(BankChestType chestType) const {
  for (const game::BankChestData& row : BankChestDataList())
    if (row.bankChestType == chestType) return &row;
  return nullptr;
}

const std::vector<int>* BankChestConfig::GetRareProbability(BankChestType chestType) const {
  const game::BankChestData* row = GetChestData(chestType);
  return row ? &row->raresProbability : nullptr;
}

const std::vector<CharacterProbability>* BankChestConfig::GetCharacterProbability(
    BankChestType chestType) const {
  const game::BankChestData* row = GetChestData(chestType);
  return row ? &row->characterProbability : nullptr;
}

// A missing price is -1 and not 0, which leaves 0 usable as a real price.
int BankChestConfig::GetPrice(BankChestType chestType, Currency currency) const {
  const game::BankChestData* row = GetChestData(chestType);
  if (!row) return -1;
  for (const ChestPrice& p : row->chestPrice)
    if (p.currency == currency) return p.price;
  return -1;
}

int BankChestConfig::GetCheapestPrice(Currency currency) const {
  int cheapest = -1;
  for (const game::BankChestData& row : BankChestDataList()) {
    const int price = GetPrice(row.bankChestType, currency);
    // Negative means "no price" on both sides of this test: prices of -1, 300 and 100 give 100.
    if (price >= 0 && (cheapest < 0 || price < cheapest)) cheapest = price;
  }
  return cheapest;
}

// With weights 70, 25 and 5, r = 69 gives index 0, r = 70 gives 1 and r = 95 gives 2. The strict
// comparison means a zero weight is not picked: for 0 and 10, r = 0 gives index 1.
int BankChestConfig::PickByWeight(const std::vector<int>& weights, int r) {
  int sum = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    if (sum > r) return static_cast<int>(i);
  }
  return -1;
}

// Keeps the order of the row's list, because CharacterForDraw uses the picked index on that list
// again.
std::vector<int> BankChestConfig::CharacterWeights(BankChestType chestType) const {
  std::vector<int> weights;
  if (const auto* list = GetCharacterProbability(chestType))
    for (const CharacterProbability& entry : *list) weights.push_back(entry.probability);
  return weights;
}

int BankChestConfig::RareWeightTotal(BankChestType chestType) const {
  const std::vector<int>* weights = GetRareProbability(chestType);
  return weights ? Total(*weights) : 0;
}

int BankChestConfig::CharacterWeightTotal(BankChestType chestType) const {
  return Total(CharacterWeights(chestType));
}

int BankChestConfig::RareForDraw(BankChestType chestType, int r) const {
  const std::vector<int>* weights = GetRareProbability(chestType);
  return weights ? PickByWeight(*weights, r) : -1;
}

std::string BankChestConfig::CharacterForDraw(BankChestType chestType, int r) const {
  const int index = PickByWeight(CharacterWeights(chestType), r);
  if (index < 0) return {};
  // An index of 0 or more implies the row exists and its list is not empty, so the pointer needs
  // no second check.
  return (*GetCharacterProbability(chestType))[static_cast<size_t>(index)].characterId;
}

int BankChestConfig::GetRandomRare(BankChestType chestType) const {
  return RareForDraw(chestType, Draw(RareWeightTotal(chestType)));
}

std::string BankChestConfig::GetRandomCharacter(BankChestType chestType) const {
  return CharacterForDraw(chestType, Draw(CharacterWeightTotal(chestType)));
}

bool BankChestConfig::CanDraw(BankChestType chestType, const CharactersConfig& characters) const {
  const game::BankChestData* row = GetChestData(chestType);
  if (!row || RareWeightTotal(chestType) <= 0 || CharacterWeightTotal(chestType) <= 0) return false;
  // A negative weight would make the running sum fall, and the entries' chances would no longer
  // match their weights. A positive total alone does not rule that out: 10 and -5 add up to 5.
  if (std::any_of(row->raresProbability.begin(), row->raresProbability.end(),
                  [](int w) { return w < 0; }))
    return false;
  return std::all_of(row->characterProbability.begin(), row->characterProbability.end(),
                     [&characters](const CharacterProbability& entry) {
                       // An entry with weight 0 cannot be drawn, so its character may be unknown
                       // to the table without blocking the chest.
                       return entry.probability == 0 ||
                              (entry.probability > 0 && characters.GetCharacter(entry.characterId));
                     });
}

// Supplies the remote text for this table from the publisher kit's game configuration.
std::string BankChestConfig::RemoteText() const {
  return Vorlane::gameConfig().bankChestConfigData;
}

}  // namespace game
