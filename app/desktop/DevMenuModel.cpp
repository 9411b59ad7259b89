#include "app/desktop/DevMenuModel.h"

#include <limits>

#include "engine/prefs/Preferences.h"
#include "game/core/Wallet.h"

namespace desktop {
namespace {

game::Wallet* FindWallet(engine::Runtime& runtime) {
  return runtime.GetScene().FindObjectOfType<game::Wallet>();
}

}  // namespace

std::string_view DevMenuModel::Name(game::Currency currency) {
  return game::Wallet::BalanceKey(currency);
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
  const int room =
      balance < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::max() - balance;
  if (amount > room) amount = room;
  if (amount == 0) return 0;
  if (game::Wallet* wallet = FindWallet(runtime_))
    wallet->Increase(currency, amount, kGrantReason, true);
  else
    runtime_.Prefs().SetInt(Name(currency), balance + amount);
  return amount;
}

}  // namespace desktop
