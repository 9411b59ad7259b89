#pragma once
// The player's balances of the six currencies. Every balance lives in the preferences store under
// the currency's name and is read and written there at each access; the wallet keeps no copy.
// Each change is reported to analytics (with the balance before it) and then announced.

#include <string_view>

#include "engine/core/Event.h"
#include "game/core/Currency.h"
#include "game/core/SingletonComponent.h"

namespace game {

class Wallet : public SingletonComponent<Wallet> {
 public:
  /// After every Increase, once the new balance is stored: currency and amount.
  static inline engine::Event<Currency, int> OnCurrencyIncreased;
  /// After every Decrease, once the new balance is stored: currency and amount.
  static inline engine::Event<Currency, int> OnCurrencyDecreased;
  /// After a change whose `updateUi` was true, for the currency counters.
  static inline engine::Event<Currency> OnUpdateUi;

  /// The stored balance (0 for None).
  int GetCount(Currency currency) const;
  /// Reports the income, stores balance + value, raises OnCurrencyIncreased, then OnUpdateUi when
  /// `updateUi`. Does not check anything about `value`; None is refused with a warning.
  void Increase(Currency currency, int value, std::string_view reason, bool updateUi);
  /// Reports the outcome, stores balance - value, raises OnCurrencyDecreased, then OnUpdateUi when
  /// `updateUi`. Callers check the balance first; it may go below 0. None is refused.
  void Decrease(Currency currency, int value, std::string_view reason, bool updateUi);

  /// The preferences key of a currency's balance ("Gold", "BlackMark", ...); empty for None.
  static std::string_view BalanceKey(Currency currency);

 private:
  void Change(Currency currency, int value, std::string_view reason, bool updateUi, bool income);
};

}  // namespace game
