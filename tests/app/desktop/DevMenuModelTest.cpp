/*
 * Checks how the developer menu's model reads and grants currencies, both straight through the
 * preference store and through a Wallet component when the scene has one. Grant returns what was
 * really added, which can be less than what was asked, and the tests compare that result with the
 * balance afterwards. The scene is set up before the model is built in each case.
 */
#include "app/desktop/DevMenuModel.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "game/core/Wallet.h"
#include "game/ship/Farming.h"
#include "tests/game/core/CoreFixture.h"

namespace desktop {
namespace {

using game::Currency;

class DesktopDevMenu : public game::testing::CoreFixture {};

TEST_F(DesktopDevMenu, ReadsAndWritesTheStoreWithoutAWallet) {
  DevMenuModel model(rt());
  EXPECT_FALSE(model.UsesWallet());
  prefs().SetInt("BlackMark", 12);
  prefs().SetInt("Rum", 3);
  EXPECT_EQ(model.Balance(Currency::BlackMark), 12);
  EXPECT_EQ(model.Balance(Currency::Gold), 0);
  // The return value is the amount added, 100, while the store holds the new total, 3 + 100 = 103.
  EXPECT_EQ(model.Grant(Currency::Rum, 100), 100);
  EXPECT_EQ(prefs().GetInt("Rum"), 103);
  // The six names are the wallet's store keys, in wallet order.
  const char* names[] = {"Gold", "Barrel", "BlackMark", "Key", "Crystal", "Rum"};
  for (size_t i = 0; i < DevMenuModel::kCurrencies.size(); ++i)
    EXPECT_EQ(DevMenuModel::Name(DevMenuModel::kCurrencies[i]), names[i]);
}

TEST_F(DesktopDevMenu, GrantsGoThroughTheWalletSoCountersHear) {
  rt().GetScene().CreateObject("Wallet").AddComponent<game::Wallet>();
  DevMenuModel model(rt());
  ASSERT_TRUE(model.UsesWallet());
  std::vector<Currency> refreshed;
  // Subscribed before the grant, so the list holds exactly the refreshes that the grant causes.
  engine::Subscription sub(game::Wallet::OnUpdateUi, [&](Currency c) { refreshed.push_back(c); });
  EXPECT_EQ(model.Grant(Currency::Gold, 500), 500);
  EXPECT_EQ(model.Balance(Currency::Gold), 500);
  EXPECT_EQ(prefs().GetInt("Gold"), 500);
  EXPECT_EQ(refreshed, std::vector<Currency>{Currency::Gold});
}

TEST_F(DesktopDevMenu, RefusesWhatWouldBreakABalance) {
  // The limit case starts at max - 5 and asks for 100: only 5 fit, and the balance ends at max
  // without overflowing.
  const int max = std::numeric_limits<int>::max();
  struct Case {
    const char* what;
    Currency currency;
    int before;
    int amount;
    int added;
  };
  const Case cases[] = {
      {"zero", Currency::Gold, 10, 0, 0},
      {"negative", Currency::Gold, 10, -50, 0},
      {"no currency", Currency::None, 0, 10, 0},
      {"stops at the int limit", Currency::Crystal, max - 5, 100, 5},
      {"already at the limit", Currency::Key, max, 1, 0},
      {"a negative balance still grows", Currency::Barrel, -20, 30, 30},
  };
  // The pass without a wallet has to run first, since the wallet added for the second pass stays
  // in the scene.
  for (bool withWallet : {false, true}) {
    if (withWallet) rt().GetScene().CreateObject("Wallet").AddComponent<game::Wallet>();
    DevMenuModel model(rt());
    for (const Case& c : cases) {
      // Currency::None has no store key to prepare, and its balance is expected to read 0.
      if (c.currency != Currency::None) prefs().SetInt(DevMenuModel::Name(c.currency), c.before);
      EXPECT_EQ(model.Grant(c.currency, c.amount), c.added)
          << c.what << (withWallet ? " (wallet)" : "");
      // The sum cannot overflow here, because added is already cut to what fits below the int
      // limit.
      EXPECT_EQ(model.Balance(c.currency), c.currency == Currency::None ? 0 : c.before + c.added)
          << c.what << (withWallet ? " (wallet)" : "");
    }
  }
}

TEST_F(DesktopDevMenu, SailingOnNeedsTheSceneFlow) {
  DevMenuModel model(rt());
  EXPECT_FALSE(model.SailOn()) << "no scene transition in this scene: nothing to start";
}

TEST_F(DesktopDevMenu, BarrelGrantsStopAtTheHoldsSize) {
  rt().GetScene().CreateObject("Wallet").AddComponent<game::Wallet>();
  auto& hold = rt().GetScene().CreateObject("Ship").AddComponent<game::Farming>();
  // Sets a hold of 10 barrels: from 7, a grant of 100 adds 3 and a grant of 2 fits whole.
  hold.sizeFromShipyard = 10;
  DevMenuModel model(rt());
  struct Case {
    int before;
    int amount;
    int added;
  };
  for (const Case c :
       {Case{0, 100, 10}, Case{7, 100, 3}, Case{7, 2, 2}, Case{10, 5, 0}, Case{14, 5, 0}}) {
    prefs().SetInt("Barrel", c.before);
    // The store is rewritten before each grant, so the cases do not build on one another. A hold
    // already over its size, 14 of 10, takes nothing and gives 0, not a negative amount.
    EXPECT_EQ(model.Grant(Currency::Barrel, c.amount), c.added) << c.before << " + " << c.amount;
  }
  prefs().SetInt("Gold", 0);
  EXPECT_EQ(model.Grant(Currency::Gold, 5000), 5000) << "other currencies have no hold";
}

}  // namespace
}  // namespace desktop
