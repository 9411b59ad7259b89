// The brothel on the first island: income ticking up to the capacity, the start share, collecting
// by tap and by advert, the levels bought in the window and the gold earned while closed.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/time/DeviceClock.h"
#include "game/buildings/BrothelEarnedCoinsUI.h"
#include "game/buildings/BrothelWindow.h"
#include "game/buildings/BuildingBrothel.h"
#include "game/core/TableLoader.h"
#include "game/islands/IslandsConfig.h"
#include "tests/game/buildings/BuildingsFixture.h"

namespace game::testing {
namespace {

// Sets small income and capacity tables so that the expected coins can be worked out by hand. The
// helpers change the loaded tables in place, so the tests call them before Start, and once more
// after making a new runtime.
class BrothelTest : public BuildingsFixture {
 protected:
  /// One income and capacity row each (the last levels) unless more are given.
  void SetTable(int incomePerMin, int capacity, int startPercent = 0, int adPercent = 50) {
    BrothelConfig& table = *TableLoader::Load<BrothelConfig>("brothel_config");
    // Each row is a value and the price of moving on from it. With a single row, level 0 is also
    // the last level.
    table.incomeByLevel = {{incomePerMin, 0}};
    table.capacityByLevel = {{capacity, 0}};
    table.startingValuesInBrothelInPercent = startPercent;
    table.allowCollectByAdsPersent = adPercent;
  }
  void SetCapacityMultiplier(float m) {
    TableLoader::Load<IslandsConfig>("islands_config")
        ->BuiltIn()
        .islandsData.at(0)
        .resultBrothelCapacityCoinMultiplier = m;
  }
  BuildingBrothel& Brothel() { return Building<BuildingBrothel>(BuildingType::Brothel); }
  BrothelWindow& Window() { return *Ui().brothelWindow->GetComponent<BrothelWindow>(); }
  int Waiting() { return GameData::BrothelCurrentCoins(); }
  // The cast is unchecked and relies on the fixture's runtime having been given a manual clock.
  engine::ManualClock& Clock() { return static_cast<engine::ManualClock&>(rt().Device()); }
};

TEST_F(BrothelTest, ThirtyAMinuteAddsACoinEveryTwoSecondsUpToTheCapacity) {
  SetTable(30, 10);
  GameData::SetBuildingLevel(BuildingType::Brothel, 1);
  Start();
  ASSERT_EQ(Brothel().Income(), 30.0f);
  const int start = Waiting();
  // Thirty a minute is half a coin a second, so ten ticks add about 5. The extra tenth of a second
  // carries the run past the tenth tick.
  RunSeconds(10.1f);
  // One tick per second (the overshoot dropped), half a coin each.
  EXPECT_NEAR(Waiting() - start, 5, 1);
  // A minute more would add 30 coins, far past the capacity of 10, so the count must stop there
  // and stay.
  RunSeconds(60.0f);
  EXPECT_EQ(Waiting(), 10);
  RunSeconds(10.0f);
  EXPECT_EQ(Waiting(), 10);
}

TEST_F(BrothelTest, AFractionalCapacityRoundsTheLastTickAndKeepsTheMaxMarkHidden) {
  SetTable(600, 101);
  // 101 × 1.5 gives a capacity of 151.5, which no whole number of coins can match.
  SetCapacityMultiplier(1.5f);
  GameData::SetBuildingLevel(BuildingType::Brothel, 1);
  // Income is 600 a minute, or 10 a second, so one tick from 145 would reach 155. It is cut to
  // 151.5 and stored rounded as 152.
  GameData::SetBrothelCurrentCoins(145);
  Start();
  ASSERT_FLOAT_EQ(Brothel().Capacity(), 151.5f);
  RunSeconds(3.0f);
  EXPECT_EQ(Waiting(), 152);
  RunSeconds(3.0f);
  EXPECT_EQ(Waiting(), 152);
  ASSERT_TRUE(Brothel().earnedCoinsUI);
  EXPECT_EQ(TextOf(Brothel().earnedCoinsUI->countText), "152");
  // The waiting 152 differs from the capacity of 151.5, and the mark stays hidden although no more
  // coins are added.
  EXPECT_FALSE(Brothel().earnedCoinsUI->maxText->gameObject().ActiveSelf());
}

TEST_F(BrothelTest, BuildingLeavesTheStartShareWaitingAndOpensTheWindow) {
  // A start share of 20 percent of the capacity 100 leaves 20 coins waiting as soon as the
  // building is bought.
  SetTable(20, 100, 20);
  Start();
  BuildingUI& panel = Panel(BuildingType::Brothel);
  Grant(Currency::Barrel, panel.buildPrice);
  SailInto(BuildingType::Brothel);
  ASSERT_TRUE(Press(panel.UpgradeButton));
  EXPECT_EQ(Brothel().BuildingLevel(), 1);
  EXPECT_EQ(Waiting(), 20);
  EXPECT_TRUE(Ui().brothelWindow->ActiveSelf());
  EXPECT_TRUE(Brothel().earnedCoinsUI);
  EXPECT_EQ(TextOf(Window().currentCoin), "20");
}

TEST_F(BrothelTest, CollectingPaysTheWaitingGoldAndTheAdvertDoublesItPastTheThreshold) {
  SetTable(20, 100, 0, 50);
  GameData::SetBuildingLevel(BuildingType::Brothel, 1);
  GameData::SetBrothelCurrentCoins(50);
  kit().SetRewardedAvailable(true);
  Start();
  SailInto(BuildingType::Brothel);
  ASSERT_TRUE(Ui().brothelWindow->ActiveSelf());
  // The coins were set directly in the game data, so the window is refreshed by hand before its
  // button is read.
  Window().UpdateUI();
  EXPECT_FALSE(Window().RewardADSCollect->interactable);  // exactly half: not fuller than 50 %
  GameData::SetBrothelCurrentCoins(60);
  Window().UpdateUI();
  ASSERT_TRUE(Window().RewardADSCollect->interactable);
  // Makes the advert end with its reward granted, which the doubled payment depends on.
  kit().SetRewardedOutcome(true);
  ASSERT_TRUE(Press(Window().RewardADSCollect.Get()));
  // The wallet started empty, so 120 is the waiting 60 paid twice.
  EXPECT_EQ(wallet().GetCount(Currency::Gold), 120);
  EXPECT_EQ(Waiting(), 0);

  GameData::SetBrothelCurrentCoins(7);
  ASSERT_TRUE(Press(Window().collectButton.Get()));
  EXPECT_EQ(wallet().GetCount(Currency::Gold), 127);
  EXPECT_EQ(Waiting(), 0);
  ASSERT_TRUE(Press(Window().collectButton.Get()));  // nothing waiting: nothing happens
  EXPECT_EQ(wallet().GetCount(Currency::Gold), 127);
}

TEST_F(BrothelTest, IncomeAndCapacityLevelsCostGoldAndStopAtTheirLastRows) {
  BrothelConfig& table = *TableLoader::Load<BrothelConfig>("brothel_config");
  // Going from 20 to 30 income costs the 60 in the first row; the 0 in the last row is never
  // charged.
  table.incomeByLevel = {{20, 60}, {30, 0}};
  table.capacityByLevel = {{100, 50}, {150, 0}};
  GameData::SetBuildingLevel(BuildingType::Brothel, 1);
  Start();
  SailInto(BuildingType::Brothel);
  int incomeUps = 0, capacityUps = 0;
  // The subscriptions are declared after the counters they write to, so they end before the
  // counters do.
  engine::Subscription a(BrothelWindow::OnIncomeUp, [&] { ++incomeUps; });
  engine::Subscription b(BrothelWindow::OnCapacityUp, [&] { ++capacityUps; });
  // Shows the current income and what the next level adds, 30 - 20 = 10.
  EXPECT_EQ(TextOf(Window().incomeValueTxt), "20 (+10)");
  EXPECT_EQ(TextOf(Window().incomePriceTxt), "60");
  // One coin short of the price of 60, so the press must warn and leave the level alone.
  Grant(Currency::Gold, 59);
  ASSERT_TRUE(Press(Window().IncomeBtn.Get()));
  EXPECT_EQ(GameData::BrothelIncomeLevel(), 0);
  EXPECT_EQ(Data().WtObject->GetComponentInChildren<engine::Text>()->GetText(),
            "warning_text_not_enough_coins");
  // Brings the wallet to 59 + 51 = 110, exactly the 60 and 50 that the two upgrades cost.
  Grant(Currency::Gold, 51);
  ASSERT_TRUE(Press(Window().IncomeBtn.Get()));
  ASSERT_TRUE(Press(Window().CapacityBtn.Get()));
  EXPECT_EQ(GameData::BrothelIncomeLevel(), 1);
  EXPECT_EQ(GameData::BrothelCapacityLevel(), 1);
  EXPECT_EQ(wallet().GetCount(Currency::Gold), 0);
  EXPECT_EQ(incomeUps, 1);
  EXPECT_EQ(capacityUps, 1);
  EXPECT_EQ(TextOf(Window().incomeValueTxt), "30");
  EXPECT_EQ(TextOf(Window().incomePriceTxt), "brothel_ui_popup_max_level");
  EXPECT_EQ(TextOf(Window().capacityPriceTxt), "Max");
  EXPECT_FALSE(Window().IncomeBtn->interactable);
  EXPECT_FALSE(Window().CapacityBtn->interactable);
}

TEST_F(BrothelTest, GoldAccruesWhileTheGameIsClosedWithoutPayingTheSameMinutesTwice) {
  // The process id keeps test runs at the same time from sharing a folder, and leftovers are
  // removed before use.
  const auto dir =
      std::filesystem::temp_directory_path() / ("seven-brothel-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  MakeRuntime(dir);
  // Sixty a minute makes one coin a second, so coins and seconds can be compared directly. The
  // capacity of 1000 is never reached in this test.
  SetTable(60, 1000, 0);
  GameData::SetBuildingLevel(BuildingType::Brothel, 1);
  Start();
  Brothel().Collect();  // empty now; the saved moment is now
  RunSeconds(30.0f);
  Clock().AdvanceSeconds(30.0);  // the device clock moves only when told
  const int earnedLive = Waiting();
  EXPECT_NEAR(earnedLive, 30, 1);
  // Saves the moment of leaving, 30 seconds in, so that the next start counts from here and not
  // from the earlier collecting.
  Data().OnGameExit();

  // Closed for ten minutes (the new clock starts where the old one started).
  MakeRuntime(dir);
  SetTable(60, 1000, 0);
  // The new clock is 630 seconds past its start, but the first 30 were already paid live. The
  // expected total is 30 + 600; counting from the collecting would pay those 30 twice.
  Clock().AdvanceSeconds(30.0 + 600.0);
  Start();
  EXPECT_NEAR(Waiting(), earnedLive + 600, 2);

  // Sent to the background for a minute.
  const int before = Waiting();
  // Pausing marks the moment and resuming pays for the time since, here 60 seconds for 60 coins.
  rt().GetScene().FindObjectOfType<BuildingBrothel>()->OnApplicationPause(true);
  Clock().AdvanceSeconds(60.0);
  rt().GetScene().FindObjectOfType<BuildingBrothel>()->OnApplicationPause(false);
  EXPECT_NEAR(Waiting(), before + 60, 1);

  // A clock set back pays nothing and takes nothing.
  const int now = Waiting();
  rt().GetScene().FindObjectOfType<BuildingBrothel>()->OnApplicationPause(true);
  // At one coin a second an hour backwards would come to minus 3600 coins if the negative time
  // were used.
  Clock().AdvanceSeconds(-3600.0);
  rt().GetScene().FindObjectOfType<BuildingBrothel>()->OnApplicationPause(false);
  EXPECT_EQ(Waiting(), now);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game::testing
