/*
 * Checks the wallet, which keeps its balances in the preference store and no copy of its own. A
 * change is reported to the kit with the balance from before it, written to the store, and then
 * announced by static events, with the UI event last and only on request. The fixture turns those
 * events into lines of text, so a test can compare both their order and the balance seen by the
 * listeners.
 */
#include "game/core/Wallet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "tests/game/core/CoreFixture.h"

namespace game {
namespace {

using Args = std::vector<std::string>;

class WalletTest : public testing::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    wallet = &rt().GetScene().CreateObject("Wallet").AddComponent<Wallet>();
    // The handler reads the balance back from the wallet, so the line also shows whether the store
    // was already written when the event came.
    subs.emplace_back(Wallet::OnCurrencyIncreased, [this](Currency c, int n) {
      order.push_back("increased " + std::string(engine::EnumToName(c)) + " " + std::to_string(n) +
                      " balance " + std::to_string(wallet->GetCount(c)));
    });
    subs.emplace_back(Wallet::OnCurrencyDecreased, [this](Currency c, int n) {
      order.push_back("decreased " + std::string(engine::EnumToName(c)) + " " + std::to_string(n) +
                      " balance " + std::to_string(wallet->GetCount(c)));
    });
    subs.emplace_back(Wallet::OnUpdateUi, [this](Currency c) {
      order.push_back("ui " + std::string(engine::EnumToName(c)));
    });
  }
  Wallet* wallet = nullptr;
  std::vector<std::string> order;
  // Declared after order and therefore destroyed before it, so no handler is left that could write
  // to a vector already gone.
  std::vector<engine::Subscription> subs;
};

TEST_F(WalletTest, BalancesLiveInTheStoreUnderTheCurrencyName) {
  // These names are the keys of saved balances. Renaming a currency would make the wallet look
  // under a new key and find 0.
  const std::pair<Currency, const char*> keys[] = {
      {Currency::Gold, "Gold"}, {Currency::Barrel, "Barrel"},   {Currency::BlackMark, "BlackMark"},
      {Currency::Key, "Key"},   {Currency::Crystal, "Crystal"}, {Currency::Rum, "Rum"},
  };
  // A different amount for each currency, so two currencies sharing a key would be noticed.
  int amount = 1;
  for (const auto& [currency, key] : keys) {
    EXPECT_EQ(wallet->GetCount(currency), 0);
    wallet->Increase(currency, amount, "pickup", false);
    // The fallback -1 tells a missing key from a stored 0.
    EXPECT_EQ(prefs().GetInt(key, -1), amount) << key;
    prefs().SetInt(key, 100);  // no copy is kept
    EXPECT_EQ(wallet->GetCount(currency), 100);
    ++amount;
  }
}

TEST_F(WalletTest, EventsComeAfterTheStoreAndUiLast) {
  wallet->Increase(Currency::Gold, 0, "pickup", true);  // zero still reports, stores, raises
  // Written past the wallet, so it raises no event. The decrease of 4 then has to report 10 - 4 =
  // 6.
  prefs().SetInt("Barrel", 10);
  wallet->Decrease(Currency::Barrel, 4, "death", true);
  wallet->Increase(Currency::Rum, 2, "ads", false);
  EXPECT_EQ(order, (std::vector<std::string>{"increased Gold 0 balance 0", "ui Gold",
                                             "decreased Barrel 4 balance 6", "ui Barrel",
                                             "increased Rum 2 balance 2"}));
  // The gold change of zero is the one soft report; barrels and rum don't count as soft currency.
  EXPECT_EQ(kit().Count("trackSoftIncome"), 1);
}

TEST_F(WalletTest, ReportsCarryTheBalanceBeforeTheChange) {
  prefs().SetInt("Key", 2);
  wallet->Increase(Currency::Key, 5, "open_bank_chest", false);
  // Income lists the balance before the amount: 2 held, 5 added.
  EXPECT_EQ(kit().LastEvent("key")->args, (Args{"key", "2", "5", "income", "open_bank_chest"}));
  wallet->Decrease(Currency::Key, 5, "open_bank_chest", false);  // from 7
  // Outcome lists the amount before the balance: 5 taken from 7. The gold and crystal reports
  // below put the amount first in both directions.
  EXPECT_EQ(kit().LastEvent("key")->args, (Args{"key", "5", "7", "outcome", "open_bank_chest"}));

  wallet->Increase(Currency::BlackMark, 3, "kill", false);
  EXPECT_EQ(kit().LastEvent("black_mark")->args, (Args{"black_mark", "0", "3", "income", "kill"}));

  prefs().SetInt("Gold", 50);
  wallet->Increase(Currency::Gold, 20, "brothel", false);
  EXPECT_EQ(kit().Last("trackSoftIncome")->args, (Args{"20", "50", "brothel"}));
  wallet->Decrease(Currency::Gold, 30, "upgrade_speed", false);
  EXPECT_EQ(kit().Last("trackSoftOutcome")->args, (Args{"30", "70", "upgrade_speed"}));

  prefs().SetInt("Crystal", 9);
  wallet->Increase(Currency::Crystal, 1, "pickup", false);
  EXPECT_EQ(kit().Last("trackHardIncome")->args, (Args{"1", "9", "pickup"}));
  // The balance is 9 + 1 = 10 by now, so amount and earlier balance are equal and the wallet ends
  // at zero.
  wallet->Decrease(Currency::Crystal, 10, "open_bank_chest", false);
  EXPECT_EQ(kit().Last("trackHardOutcome")->args, (Args{"10", "10", "open_bank_chest"}));
  // Gold and crystals go only to the soft and hard reports.
  EXPECT_TRUE(kit().Events("gold").empty());
  EXPECT_TRUE(kit().Events("crystal").empty());
}

TEST_F(WalletTest, DebugLineNamesTheChange) {
  engine::LogCapture log;
  prefs().SetInt("Barrel", 8);
  wallet->Decrease(Currency::Barrel, 3, "building", false);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "Event outcome tacked: Barrel 8 3 building"));
}

TEST_F(WalletTest, SpendingIsNotCheckedHere) {
  // The balance starts at 0 and simply goes negative. A caller has to compare price and balance
  // before it spends.
  wallet->Decrease(Currency::Barrel, 3, "death", false);
  EXPECT_EQ(wallet->GetCount(Currency::Barrel), -3);
}

TEST_F(WalletTest, NoneIsRefusedAndOverflowSticks) {
  engine::LogCapture log;
  // None is turned away before anything happens: no event, no stored key, just one warning.
  wallet->Increase(Currency::None, 5, "pickup", true);
  EXPECT_TRUE(order.empty());
  EXPECT_FALSE(prefs().HasKey("None"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);

  // 2147483000 + 1000 is 353 above the largest int, so the sum is held at 2147483647 and doesn't
  // wrap to a negative balance.
  prefs().SetInt("Gold", 2147483000);
  wallet->Increase(Currency::Gold, 1000, "pickup", false);
  EXPECT_EQ(wallet->GetCount(Currency::Gold), 2147483647);
}

TEST_F(WalletTest, IsASceneSingleton) {
  EXPECT_TRUE(Wallet::Exists());
  EXPECT_EQ(Wallet::Instance(), wallet);
  engine::LogCapture log;
  // A second wallet doesn't displace the first; it stays in the scene and only a warning tells of
  // it.
  auto& second = rt().GetScene().CreateObject("Wallet2").AddComponent<Wallet>();
  EXPECT_EQ(Wallet::Instance(), wallet);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "[SingletonComponent] Instance already set for type game::Wallet"));
  // Exists has to be asked before Instance after this, because Instance searches the scene and
  // would make the second wallet the current one.
  rt().GetScene().Destroy(wallet->gameObject());
  rt().Frame(0.02f);
  EXPECT_FALSE(Wallet::Exists());          // a destroyed instance counts as none
  EXPECT_EQ(Wallet::Instance(), &second);  // found again by the search
}

}  // namespace
}  // namespace game
