/*
 * Reads and raises currency balances and starts voyages for the developer menu. The Wallet is
 * looked up in the scene on each call and never kept, so a scene change leaves no stale pointer
 * behind. Grant builds on Balance for the starting value and on HoldRoom for the barrels' limit.
 */
#include "app/desktop/DevMenuModel.h"

#include <algorithm>
#include <limits>

#include "engine/prefs/Preferences.h"
#include "game/core/Wallet.h"
#include "game/islands/SceneTransition.h"
#include "game/ship/Farming.h"

namespace desktop {
namespace {

game::Wallet* FindWallet(engine::Runtime& runtime) {
  return runtime.GetScene().FindObjectOfType<game::Wallet>();
}

// Barrels live in the ship's hold: a grant never fills it past its size, as a pick-up would not.
int HoldRoom(engine::Runtime& runtime, int balance) {
  const game::Farming* hold = runtime.GetScene().FindObjectOfType<game::Farming>();
  if (!hold) return std::numeric_limits<int>::max();
  // With a hold of 50 and 45 barrels there is room for 5; an overfull hold gives 0, not a negative
  // grant.
  return std::max(0, hold->HoldSize() - std::max(0, balance));
}

}  // namespace

std::string_view DevMenuModel::Name(game::Currency currency) {
  return game::Wallet::BalanceKey(currency);
}

bool DevMenuModel::SailOn() {
  game::SceneTransition* transition = game::SceneTransition::Instance();
  if (!transition) return false;
  transition->GoingToNextIsland();
  return true;
}

bool DevMenuModel::UsesWallet() const {
  return FindWallet(runtime_) != nullptr;
}

int DevMenuModel::Balance(game::Currency currency) const {
  if (game::Wallet* wallet = FindWallet(runtime_)) return wallet->GetCount(currency);
  const std::string_view key = Name(currency);
  return key.empty() ? 0 : runtime_.Prefs().GetInt(key);
}

int DevMenuModel::Grant(game::Currency currency, int amount) {
  if (amount <= 0 || Name(currency).empty()) return 0;
  const int balance = Balance(currency);
  // Subtracting a negative balance would itself overflow, so that case gets the full range. At a
  // balance of 2147483600 a grant of 100 is cut to 47.
  const int room =
      balance < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::max() - balance;
  if (amount > room) amount = room;
  if (currency == game::Currency::Barrel) amount = std::min(amount, HoldRoom(runtime_, balance));
  if (amount == 0) return 0;
  if (game::Wallet* wallet = FindWallet(runtime_))
    wallet->Increase(currency, amount, kGrantReason, true);
  else
    runtime_.Prefs().SetInt(Name(currency), balance + amount);
  return amount;
}

}  // namespace desktop
