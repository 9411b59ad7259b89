// The shipyard's coin chest: the batch, the cooldown from its first chest, the payouts, and the
// count and cooldown across restarts.

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/TableLoader.h"
#include "game/offers/ShipUpdrageCoinsOffer.h"
#include "game/offers/UpgradeChestConfig.h"
#include "tests/game/offers/OffersFixture.h"

namespace game::testing {
namespace {

using engine::TimeSpan;

// Place the table before the chest. chest_ points into the current boot, so PlaceChest sets it
// again after each restart.
class CoinChest : public OffersFixture {
 protected:
  /// A chest table; every payout multiplier is `win` when set.
  std::shared_ptr<UpgradeChestConfig> Table(int cooldown = 3600, float win = 0.0f) {
    // Edits the built-in data before registering the table, so fields not set here keep their
    // built-in values. A win of 0 leaves the three multipliers alone.
    auto table = std::make_shared<UpgradeChestConfig>();
    UpgradeChestConfigData& data = table->BuiltIn();
    data.chestCooldownShowSec = cooldown;
    data.chestCapOffer = 3;
    if (win > 0.0f) data.maxWin = data.midWin = data.minWin = win;
    rt().Service<TableLoader>().Put(UpgradeChestConfig::kDefaultName, table);
    return table;
  }
  // The one frame lets the chest update its labels and state before a test reads them.
  ShipUpdrageCoinsOffer& PlaceChest() {
    chest_ = &Place<ShipUpdrageCoinsOffer>("offers/shipyard_coin_chest");
    Frames(1);
    return *chest_;
  }
  // Plays a closed game: the same data folder carries the saved count and cooldown start, while
  // the clock resumes later. The time is read first because Boot takes the new start time as an
  // argument.
  void Restart(TimeSpan later) {
    const engine::DateTime now = clock().UtcNow();
    Boot(DataDir(), now + later);
    Table();
    PlaceChest();
  }
  std::string Quantity() { return chest_->quantityText->GetText(); }
  bool Tap() { return Click(chest_->buttonAD.Get()); }

  ShipUpdrageCoinsOffer* chest_ = nullptr;
};

TEST_F(CoinChest, TheBatchCountsDownFromItsFirstChestAndRefillsAcrossRestarts) {
  Boot(DataDir());
  Table();
  PlaceChest();
  EXPECT_EQ(Quantity(), "3/3");
  EXPECT_EQ(chest_->state, StateTimer::Ready);
  EXPECT_FALSE(chest_->timerText->gameObject().ActiveSelf());
  ASSERT_TRUE(Tap());
  EXPECT_EQ(Quantity(), "2/3");
  Frames(1);
  // The payout is drawn at random, so only its floor is certain: 60 gold times the smallest
  // multiplier, 1.
  EXPECT_GE(wallet_->GetCount(Currency::Gold), 60);
  EXPECT_EQ(chest_->state, StateTimer::Timer);
  EXPECT_TRUE(chest_->timerText->gameObject().ActiveSelf());
  const std::string started = prefs().GetString(ShipUpdrageCoinsOffer::kLastOpenKey);

  // 10 of the 60 cooldown minutes pass while closed, which leaves 50 * 60 = 3000 s on the label.
  Restart(TimeSpan::FromMinutes(10));
  EXPECT_EQ(Quantity(), "2/3");
  EXPECT_EQ(chest_->state, StateTimer::Timer);
  EXPECT_EQ(chest_->timerText->GetText(), ShipUpdrageCoinsOffer::TimerText(50 * 60));
  ASSERT_TRUE(Tap());
  EXPECT_EQ(Quantity(), "1/3");
  EXPECT_EQ(prefs().GetString(ShipUpdrageCoinsOffer::kLastOpenKey), started)
      << "a tap after a restart does not start the batch's cooldown again";

  // 10 + 51 = 61 minutes since the first chest, one more than the cooldown, so the count is back
  // at 3.
  Restart(TimeSpan::FromMinutes(51));
  EXPECT_EQ(Quantity(), "3/3") << "the cooldown ran out while the game was closed";
  EXPECT_TRUE(chest_->buttonAD->interactable);
  EXPECT_FALSE(chest_->timerText->gameObject().ActiveSelf());
  ASSERT_TRUE(Tap());
  EXPECT_NE(prefs().GetString(ShipUpdrageCoinsOffer::kLastOpenKey), started) << "a new batch";
}

// The clock is moved by hand past the 600 s cooldown, and a single frame is then enough for the
// chest to notice and refill.
TEST_F(CoinChest, AnEmptyBatchLocksTheButtonUntilTheCooldownEnds) {
  Table(600);
  PlaceChest();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Tap());
    Frames(1);
  }
  EXPECT_EQ(Quantity(), "0/3");
  EXPECT_FALSE(chest_->buttonAD->interactable);
  EXPECT_FALSE(Tap());
  clock().AdvanceSeconds(601);
  Frames(1);
  EXPECT_EQ(Quantity(), "3/3");
  EXPECT_TRUE(chest_->buttonAD->interactable);
}

// All three multipliers are forced to 3.125, so the random draw cannot change the result: 60 *
// 3.125 = 187.5. The wallet holds whole coins and gets 188, while the popup keeps the fraction.
TEST_F(CoinChest, ThePayoutIsRoundedUpInTheWalletAndShownAsDrawnForTwoSeconds) {
  Table(3600, 3.125f);  // 60 gold at ship level 1 times 3.125
  PlaceChest();
  ASSERT_TRUE(Tap());
  Frames(1);
  EXPECT_FLOAT_EQ(chest_->coinOfferReward, 187.5f);
  EXPECT_EQ(wallet_->GetCount(Currency::Gold), 188);
  ASSERT_TRUE(chest_->popapPanel->ActiveSelf());
  EXPECT_EQ(chest_->popapCoinsText->GetText(), "187.5");
  // 1.9 s and then 0.2 s more step across the two-second limit at 2.1 s.
  Run(1.9f);
  EXPECT_TRUE(chest_->popapPanel->ActiveSelf());
  Run(0.2f);
  EXPECT_FALSE(chest_->popapPanel->ActiveSelf());
}

// The draw of 0.1 still belongs to the biggest payout, while 0.5 already belongs to the smallest.
TEST_F(CoinChest, TheThreePayoutsComeWithTheirChancesAndAreLabelledSo) {
  std::shared_ptr<UpgradeChestConfig> table = Table();
  struct Case {
    float draw;
    float multiplier;
  } rule[] = {{0.0f, 3.0f}, {0.1f, 3.0f}, {0.11f, 1.5f}, {0.49f, 1.5f}, {0.5f, 1.0f}, {1.0f, 1.0f}};
  for (const Case& c : rule) EXPECT_FLOAT_EQ(table->MultiplierFor(c.draw), c.multiplier) << c.draw;

  int big = 0, middle = 0, small = 0;
  constexpr int kDraws = 10000;
  // With 10000 draws the standard deviation is at most 0.005, so a tolerance of 0.03 is about six
  // deviations and a chance failure is very unlikely.
  for (int i = 0; i < kDraws; ++i) {
    const float m = table->CheckChances();
    // Comparing floats exactly works here because 3, 1.5 and 1 have exact binary forms.
    big += m == 3.0f;
    middle += m == 1.5f;
    small += m == 1.0f;
  }
  EXPECT_NEAR(small / double(kDraws), 0.5, 0.03);
  EXPECT_NEAR(middle / double(kDraws), 0.4, 0.03);
  EXPECT_NEAR(big / double(kDraws), 0.1, 0.02);

  PlaceChest();
  // The label names follow the chance, not the payout: the 10% label shows the largest sum, 60 * 3
  // = 180, and the 50% label the smallest, 60 * 1.
  EXPECT_EQ(chest_->minChancesText->GetText(), "10% -   180");
  EXPECT_EQ(chest_->midChancesText->GetText(), "40% -   90");
  EXPECT_EQ(chest_->maxChancesText->GetText(), "50% -   60");
}

// 3725 s is 1 * 3600 + 2 * 60 + 5. Hours are not padded, minutes and seconds are, and the text
// ends in a space.
TEST_F(CoinChest, TheCountdownReadsHoursThenTwoDigitMinutesAndSeconds) {
  kit().SetText("coin_chest_reward_next", "Next");
  kit().SetText("utils_timer_hour", "h");
  kit().SetText("utils_timer_minute", "m");
  kit().SetText("utils_timer_second", "s");
  EXPECT_EQ(ShipUpdrageCoinsOffer::TimerText(3725), "Next 1h 02m 05s ");
  Table(3725);
  PlaceChest();
  ASSERT_TRUE(Tap());
  Frames(1);
  EXPECT_EQ(chest_->timerText->GetText(), "Next 1h 02m 05s ");
}

TEST_F(CoinChest, WithoutAWatchedAdvertTheChestPaysNothing) {
  struct Case {
    const char* name;
    bool available;
    const char* quantity;
  } cases[] = {{"skipped: the chest is used up", true, "2/3"},
               {"none ready: only the loading animation", false, "3/3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Booting anew for each case gives it a full batch and an empty wallet.
    Boot(std::nullopt);
    Table();
    // Availability is set before the chest is placed, because the loading sign is checked straight
    // after placement.
    kit().SetRewardedAvailable(c.available);
    kit().SetRewardedOutcome(false);
    PlaceChest();
    EXPECT_EQ(chest_->adLoading->ActiveSelf(), !c.available);
    // With no advert ready the click goes to the loading sign's own button, which uses up no
    // chest.
    ASSERT_TRUE(c.available ? Tap() : Click(chest_->adLoading->GetComponent<engine::Button>()));
    Frames(2);
    EXPECT_EQ(Quantity(), c.quantity);
    EXPECT_EQ(wallet_->GetCount(Currency::Gold), 0);
    EXPECT_FALSE(prefs().GetString(ShipUpdrageCoinsOffer::kLastOpenKey).empty())
        << "the batch's first tap starts the cooldown all the same";
    if (!c.available) {
      EXPECT_TRUE(chest_->adLoadingAnimator->IsTriggerSet("Trigger"));
    }
  }
}

// Reporting follows activation, not frames: five more frames add no call, and switching the object
// off and on adds exactly one.
TEST_F(CoinChest, TheOfferIsReportedOnceEachTimeTheChestIsShown) {
  Table();
  PlaceChest();
  Frames(5);
  EXPECT_EQ(kit().CallsOf("trackRewardedOffer").size(), 1u);
  chest_->gameObject().SetActive(false);
  chest_->gameObject().SetActive(true);
  Frames(5);
  EXPECT_EQ(kit().CallsOf("trackRewardedOffer").size(), 2u);
}

}  // namespace
}  // namespace game::testing
