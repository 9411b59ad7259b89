/*
 * Applies balance changes to the preferences store. Increase and Decrease differ only in a flag
 * passed to Change, which reads the old balance, reports it, stores the new one and then raises
 * the events. That order lets analytics see the balance before the change and lets listeners read
 * the one after it.
 */
#include "game/core/Wallet.h"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Runtime.h"
#include "game/core/StringExtensions.h"
#include "game/publisher/Vorlane.h"

namespace game {

namespace {

// Asked for at each access, so the wallet follows whichever runtime is current.
engine::Preferences& Store() {
  return engine::Runtime::Current().Prefs();
}

// Balances are ints in the store; a sum past the int range sticks at the end of the range
// instead of wrapping to the other sign.
int SaturatingSum(int a, int64_t b) {
  // The sum is made in 64 bits so that the limits can be tested before narrowing: 2147483647 plus
  // 1 is 2147483648 here and returns 2147483647.
  const int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

// Crystal goes to the hard-currency calls and Gold to the soft ones; other currencies become a
// custom event named after the currency in snake case. The amount keeps the sign it was passed
// with, and the direction is carried by the choice of call or by the "income" or "outcome" text.
void Report(Currency currency, int amount, int before, std::string_view place, bool income) {
  const std::string_view name = engine::EnumToName(currency);
  switch (currency) {
    case Currency::Crystal:
      if (income)
        Vorlane::trackHardIncome(amount, before, place);
      else
        Vorlane::trackHardOutcome(amount, before, place);
      break;
    case Currency::Gold:
      if (income)
        Vorlane::trackSoftIncome(amount, before, place);
      else
        Vorlane::trackSoftOutcome(amount, before, place);
      break;
    default: {
      // The two numbers swap places between the directions: income sends the balance first,
      // outcome the amount first.
      const std::string eventName = StringExtensions::ToSnakeCase(name);
      if (income)
        Vorlane::trackEvent(eventName, before, amount, "income", place);
      else
        Vorlane::trackEvent(eventName, amount, before, "outcome", place);
      break;
    }
  }
  // One kept buffer: every pick-up logs this line, and a pick-up must not allocate for it.
  static std::string line;
  engine::FormatInto(
      line,
      income ? "Event income tacked: {0} {1} {2} {3}" : "Event outcome tacked: {0} {1} {2} {3}",
      name, before, amount, place);
  engine::Log::Debug(line);
}

}  // namespace

std::string_view Wallet::BalanceKey(Currency currency) {
  // The empty key is the signal for "no balance": GetCount answers it with 0 and Change refuses it
  // before reporting or storing anything.
  if (currency == Currency::None) return {};
  return engine::EnumToName(currency);
}

int Wallet::GetCount(Currency currency) const {
  const std::string_view key = BalanceKey(currency);
  return key.empty() ? 0 : Store().GetInt(key, 0);
}

void Wallet::Increase(Currency currency, int value, std::string_view reason, bool updateUi) {
  Change(currency, value, reason, updateUi, true);
}

void Wallet::Decrease(Currency currency, int value, std::string_view reason, bool updateUi) {
  Change(currency, value, reason, updateUi, false);
}

void Wallet::Change(Currency currency, int value, std::string_view reason, bool updateUi,
                    bool income) {
  const std::string_view key = BalanceKey(currency);
  if (key.empty()) {
    engine::Log::Warning(engine::Format("Wallet: refused a change of {0} for currency {1} ({2})",
                                        value, static_cast<int>(currency), reason));
    return;
  }
  // Read once, so the reported balance and the stored sum start from the same number.
  const int before = Store().GetInt(key, 0);
  Report(currency, value, before, reason, income);
  // The amount is widened before it is negated, because the negative of the smallest int does not
  // fit in an int. A decrease of 80 from 50 stores -30.
  Store().SetInt(key, SaturatingSum(before, income ? static_cast<int64_t>(value)
                                                   : -static_cast<int64_t>(value)));
  if (income)
    OnCurrencyIncreased.Raise(currency, value);
  else
    OnCurrencyDecreased.Raise(currency, value);
  // Raised last, after the listeners for the amount have run.
  if (updateUi) OnUpdateUi.Raise(currency);
}

}  // namespace game
