// The marketplace on the first island: building it, and the three deals of its window at the
// island's rate with the icons that carry the gold to the counter.

#include <gtest/gtest.h>

#include <vector>

#include "game/buildings/BuildingMarketplace.h"
#include "game/buildings/ExchangeResources.h"
#include "game/buildings/ExchangeWindow.h"
#include "game/core/TableLoader.h"
#include "game/islands/IslandsConfig.h"
#include "game/ui/TopPanel.h"
#include "tests/game/buildings/BuildingsFixture.h"

namespace game::testing {
namespace {

// The window and the exchange logic are two components of one object, which the UI manager holds.
class MarketplaceTest : public BuildingsFixture {
 protected:
  // Sets the first island's rate in the loaded config and stores the marketplace as built, both
  // before the island boots. Sailing in afterwards brings the ship to a marketplace that is
  // already built, so no test pays for it first.
  void StartBuilt(float rate) {
    TableLoader::Load<IslandsConfig>("islands_config")
        ->BuiltIn()
        .islandsData.at(0)
        .resultExchangeBarrelMultiplier = rate;
    GameData::SetBuildingLevel(BuildingType::Marketplace, 1);
    Start();
    SailInto(BuildingType::Marketplace);
  }
  ExchangeWindow& Window() { return *Ui().exchangeWindow->GetComponent<ExchangeWindow>(); }
  ExchangeResources& Exchange() { return *Ui().exchangeWindow->GetComponent<ExchangeResources>(); }
};

// Unlike the shipyard, this purchase must leave the build events empty while still tracking the
// item. The panel also gives way to the exchange window and no longer holds an upgrade button.
TEST_F(MarketplaceTest, BuildingTracksTheItemWithoutABuildEventAndOpensTheWindow) {
  Start();
  BuildingUI& panel = Panel(BuildingType::Marketplace);
  Grant(Currency::Barrel, panel.buildPrice);
  SailInto(BuildingType::Marketplace);
  ASSERT_TRUE(panel.IsShown());
  ASSERT_TRUE(Press(panel.UpgradeButton));
  EXPECT_EQ(Building(BuildingType::Marketplace).BuildingLevel(), 1);
  EXPECT_TRUE(kit().Events("build").empty());
  ASSERT_NE(kit().Last("trackItem"), nullptr);
  EXPECT_EQ(kit().Last("trackItem")->args.at(0), "Marketplace_1");
  EXPECT_TRUE(Ui().exchangeWindow->ActiveSelf());
  EXPECT_FALSE(panel.IsShown());
  EXPECT_FALSE(panel.UpgradeButton);
}

// Rounding happens per deal. One barrel pays floor(2.5) = 2, five pay floor(12.5) = 12, and all 13
// would pay floor(32.5) = 32.
TEST_F(MarketplaceTest, RateTwoAndAHalfPaysTheFloorOfEachDeal) {
  StartBuilt(2.5f);
  ASSERT_EQ(Exchange().AverageNumberOfBarrels(), 5);
  std::vector<int> exchanged;
  engine::Subscription listen(ExchangeResources::OnBarrelsExchange,
                              [&](int n) { exchanged.push_back(n); });
  Grant(Currency::Barrel, 13);
  // The barrels arrive after the marketplace was entered, so the window is refreshed before its
  // labels are read.
  Window().UpdateUI();
  EXPECT_EQ(TextOf(Window().minFinalGold), "x2");
  EXPECT_EQ(TextOf(Window().midFinalGold), "x12");
  EXPECT_EQ(TextOf(Window().allFinalGold), "x32");

  struct Case {
    engine::Button* button;
    int barrelsAfter;
    int goldAfter;
  };
  // The rows build on each other and must stay in this order. After one and five barrels are sold,
  // seven remain and pay floor(17.5) = 17, so the gold ends at 2 + 12 + 17 = 31, one less than
  // selling all 13 at once.
  const Case cases[] = {{Window().minExchengeButton.Get(), 12, 2},
                        {Window().midExchengeButton.Get(), 7, 14},
                        {Window().allExchengeButton.Get(), 0, 31}};
  for (const Case& c : cases) {
    ASSERT_TRUE(Press(c.button));
    EXPECT_EQ(wallet().GetCount(Currency::Barrel), c.barrelsAfter);
    EXPECT_EQ(wallet().GetCount(Currency::Gold), c.goldAfter);
  }
  // The event carries barrels sold, not gold paid.
  EXPECT_EQ(exchanged, (std::vector<int>{1, 5, 7}));
  ASSERT_EQ(kit().Events("exchange").size(), 3u);
  EXPECT_EQ(kit().Events("exchange")[2].args.at(1), "7");
  // An empty hold: every deal refuses.
  for (engine::Button* b : {Window().minExchengeButton.Get(), Window().midExchengeButton.Get(),
                            Window().allExchengeButton.Get()})
    EXPECT_FALSE(b->interactable);
}

// Four barrels cover the single deal and the sell-all deal but not the batch, so the middle button
// alone is disabled.
TEST_F(MarketplaceTest, FewerBarrelsThanTheBatchDisableOnlyTheBatch) {
  StartBuilt(1.0f);
  Grant(Currency::Barrel, 4);
  Window().UpdateUI();
  EXPECT_TRUE(Window().minExchengeButton->interactable);
  EXPECT_FALSE(Window().midExchengeButton->interactable);
  EXPECT_TRUE(Window().allExchengeButton->interactable);
}

// Four barrels at rate 3 make 12 coins and so 12 icons. The barrel counter steps on every third
// icon, which gives four steps, one per barrel sold.
TEST_F(MarketplaceTest, OneIconPerCoinAndTheBarrelCounterStepsOncePerRateCoins) {
  StartBuilt(3.0f);
  Grant(Currency::Barrel, 4);
  int added = 0, removed = 0, finalized = 0;
  engine::Subscription a(TopPanel::OnCurrencyOneItemAdded, [&](Currency c) {
    if (c == Currency::Gold) ++added;
  });
  engine::Subscription r(TopPanel::OnCurrencyOneItemRemoved, [&](Currency c) {
    if (c == Currency::Barrel) ++removed;
  });
  // Counts the event for whichever currency it names, so one sale yields 2 here; the next test
  // filters for gold and gets one per sale.
  engine::Subscription f(TopPanel::OnCurrencyFinalizeCount, [&](Currency) { ++finalized; });
  Exchange().Exchange();
  EXPECT_EQ(wallet().GetCount(Currency::Gold), 12);  // credited at once
  EXPECT_EQ(Exchange().IconsInFlight(), 12);
  RunSeconds(3.0f);
  EXPECT_EQ(Exchange().IconsInFlight(), 0);
  EXPECT_EQ(added, 12);
  EXPECT_EQ(removed, 4);  // icons 0, 3, 6 and 9
  EXPECT_EQ(finalized, 2);
}

// Each sale finishes once, when its own last icon lands, however the sales overlap.
TEST_F(MarketplaceTest, OverlappingSalesFinishOnceEach) {
  StartBuilt(3.0f);
  Grant(Currency::Barrel, 6);
  int finalized = 0;
  // The gold filter leaves one event per sale, so the count equals the number of finished sales.
  engine::Subscription f(TopPanel::OnCurrencyFinalizeCount, [&](Currency c) {
    if (c == Currency::Gold) ++finalized;
  });
  Exchange().OneExchange();
  RunSeconds(0.2f);
  Exchange().Exchange();  // the other five, while the first sale's icons fly
  // 3 icons from the first barrel plus 15 from the other five. The sum also proves that none of
  // the first three has landed after 0.2 s, so the sales really overlap.
  EXPECT_EQ(Exchange().IconsInFlight(), 18);
  RunSeconds(3.0f);
  EXPECT_EQ(finalized, 2);
  EXPECT_EQ(Exchange().IconsInFlight(), 0);
  Grant(Currency::Barrel, 1);
  Exchange().OneExchange();  // a later sale takes a finished sale's place
  RunSeconds(3.0f);
  // One more than before: the new sale reports its own end, and the two finished ones do not
  // report again.
  EXPECT_EQ(finalized, 3);
}

}  // namespace
}  // namespace game::testing
