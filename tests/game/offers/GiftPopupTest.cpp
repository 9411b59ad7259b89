// The gift offer: when its button shows and for how long, what it offers, and what watching pays.

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/TableLoader.h"
#include "game/offers/GiftPopup.h"
#include "game/offers/GiftPopupOffer.h"
#include "game/offers/RewardOfferConfig.h"
#include "game/ship/ShipStatsHolder.h"
#include "tests/game/offers/OffersFixture.h"

namespace game::testing {
namespace {

// Drives a placed gift popup through its timed cycle and checks its table's draws, the amounts
// offered, and what a click and an advert result do to the wallet. A test puts a short-timed table
// into the table loader, places the popup, then moves time on with Run and looks at the button,
// bar, panel and recorded kit calls. The order matters: the table goes in before the popup is
// placed, and the button and bar helpers need the popup that placement stores. The draw tests use
// a table alone.
class GiftOffer : public OffersFixture {
 protected:
  /// A gift table of quick timings: the button every `wait` seconds for `length` seconds.
  std::shared_ptr<RewardOfferConfig> QuickTable(int wait = 2, int length = 5, int cooldown = 0) {
    auto table = std::make_shared<RewardOfferConfig>();
    RewardOfferConfigData& data = table->BuiltIn();
    // Equal bounds leave an empty range, which reads its lower bound, so the wait is exactly
    // `wait` seconds and not random.
    data.minTimeBetweenShowSec = data.maxTimeBetweenShowSec = wait;
    data.lengthTimeOffer = length;
    data.initialCooldownSec = data.startFirstCooldownSec = cooldown;
    // Weights of 1 gold to 0 black marks keep the offer on gold unless a test replaces the row.
    data.randomizeByIsland = {RandomizeByIsland{1, 0}};
    rt().Service<TableLoader>().Put(RewardOfferConfig::kDefaultName, table);
    return table;
  }
  GiftPopup& PlaceGift() {
    gift_ = &Place<GiftPopup>("offers/gift_button");
    Frames(1);
    return *gift_;
  }
  bool ButtonShown() { return gift_->giftPopupOffer->gameObject().ActiveSelf(); }
  float BarValue() { return gift_->TimeBar->Value(); }

  GiftPopup* gift_ = nullptr;
};

TEST_F(GiftOffer, GoldAndBlackMarksFollowTheIslandWeightsOnceTheAcademyIsBuilt) {
  auto table = std::make_shared<RewardOfferConfig>();
  table->BuiltIn().randomizeByIsland = {RandomizeByIsland{3, 1}};
  constexpr int kDraws = 4000;
  auto blackShare = [&table] {
    int black = 0;
    for (int i = 0; i < kDraws; ++i) black += table->ChoiceTypeReward() == TypeReward::BlackCoin;
    return static_cast<double>(black) / kDraws;
  };
  EXPECT_EQ(blackShare(), 0.0) << "no academy: always gold";
  GameData::SetBuildingLevel(BuildingType::Academy, 1);
  // Weights 3 and 1 give black marks 1 / (3 + 1) = 0.25 of the draws. Over 4000 draws the spread
  // is about 0.007, so a margin of 0.04 hardly ever fails by chance.
  EXPECT_NEAR(blackShare(), 0.25, 0.04);
  GameData::SetIslandNumber(5);  // an island past the rows reads the last one
  EXPECT_EQ(table->coinOfferChance(), 3);
  EXPECT_EQ(table->blackOfferChance(), 1);
}

TEST_F(GiftOffer, TheWaitIsDrawnFromTheTablesRangeWithItsUpperBoundLeftOut) {
  auto table = std::make_shared<RewardOfferConfig>();
  table->BuiltIn().minTimeBetweenShowSec = 150;
  table->BuiltIn().maxTimeBetweenShowSec = 153;
  bool seen[3] = {};
  for (int i = 0; i < 300; ++i) {
    const int wait = table->ShowTime();
    ASSERT_GE(wait, 150);
    ASSERT_LT(wait, 153);
    // The two ASSERTs above stop the test before a wait outside 150 to 152 could index past the
    // three flags.
    seen[wait - 150] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
  table->BuiltIn().maxTimeBetweenShowSec = 150;  // an empty range reads its lower bound
  EXPECT_EQ(table->ShowTime(), 150);
}

TEST_F(GiftOffer, TheAmountIsTheShipLevelsAdvertRewardAndTheLastOnePastTheList) {
  struct Case {
    int level;
    int gold;
    int blackMarks;
  } cases[] = {{1, 60, 2}, {4, 180, 4}, {11, 1000, 12}, {40, 1000, 12}};
  QuickTable();
  PlaceGift();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // The level changes after the popup is placed, so the amounts have to be worked out at each
    // call, not kept from the start.
    prefs().SetInt(ShipStatsHolder::kLevelKey, c.level);
    EXPECT_EQ(gift_->coinReward(), c.gold);
    EXPECT_EQ(gift_->blackMarkReward(), c.blackMarks);
  }
  prefs().SetInt(ShipStatsHolder::kLevelKey, 4);
  gift_->CheckTypeReward();
  EXPECT_EQ(gift_->RewardText->GetText(), "180");
  EXPECT_EQ(gift_->BarText->GetText(), "180");
  EXPECT_EQ(gift_->RewardImageMain->SpriteName(), gift_->CoinSprite);
}

TEST_F(GiftOffer, TheButtonShowsAfterTheWaitWithAShrinkingBarAndGoesAgain) {
  QuickTable(2, 5);
  PlaceGift();
  // Stops at 1.9 s, just short of the 2 s wait; the next 0.2 s crosses it, leaving the 5 s bar at
  // most about 0.1 s used.
  Run(1.9f);
  EXPECT_FALSE(ButtonShown());
  Run(0.2f);
  ASSERT_TRUE(ButtonShown());
  EXPECT_NEAR(BarValue(), 5.0f, 0.2f);
  EXPECT_FLOAT_EQ(gift_->TimeBar->MaxValue(), 5.0f);
  const VorlaneCall* offer = kit().Last("trackRewardedOffer");
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->args.front(), GiftPopup::kCoinPlacement);
  Run(3.0f);
  EXPECT_NEAR(BarValue(), 2.0f, 0.2f);
  // About 5.2 s after the button appeared, past its 5 s length. The new 2 s wait starts when it
  // hides, so another 2.1 s is enough to bring it back.
  Run(2.1f);
  EXPECT_FALSE(ButtonShown());
  Run(2.1f);
  EXPECT_TRUE(ButtonShown()) << "a new wait, then the button again";
}

TEST_F(GiftOffer, AnOpenPanelKeepsTheButtonHiddenAndItsBarPaused) {
  QuickTable(2, 5);
  PlaceGift();
  Run(2.1f);
  ASSERT_TRUE(ButtonShown());
  ASSERT_TRUE(Click(gift_->giftPopupOffer->button.Get()));
  EXPECT_TRUE(gift_->IsRewardMainOpen());
  EXPECT_FALSE(ButtonShown());
  Run(20.0f);  // several waits pass with the panel open
  EXPECT_FALSE(ButtonShown());
  EXPECT_EQ(gift_->state, StateGift::Opened);
  ASSERT_TRUE(Click(gift_->closeButton.Get()));
  Run(0.1f);
  ASSERT_TRUE(ButtonShown());
  EXPECT_NEAR(BarValue(), 5.0f, 0.15f) << "the bar starts full, nothing was used up";
}

TEST_F(GiftOffer, TheFirstGameWaitsOutItsCooldownBeforeTheFirstGift) {
  QuickTable(2, 5, 30);
  PlaceGift();
  Run(29.0f);
  EXPECT_FALSE(ButtonShown());
  // At 31 s the button is already there, so the 30 s cooldown stands in place of the 2 s wait;
  // added together they would last until 32 s.
  Run(2.0f);
  EXPECT_TRUE(ButtonShown());
}

TEST_F(GiftOffer, WatchingPaysTheAmountOnceAndAnythingElseOnlyClosesThePanel) {
  struct Case {
    const char* name;
    bool academy;
    bool available;
    bool watched;
    int gold;
    int blackMarks;
    bool panelOpen;
  } cases[] = {
      {"gold watched", false, true, true, 60, 0, false},
      {"black marks watched", true, true, true, 0, 2, false},
      {"skipped", false, true, false, 0, 0, false},
      {"no advert ready", false, false, true, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Booting for each case keeps payouts apart: the 60 gold of the first case would otherwise
    // break the 0 gold expected in the second.
    Boot(std::nullopt);
    auto table = QuickTable();
    if (c.academy) {
      GameData::SetBuildingLevel(BuildingType::Academy, 1);
      // Black marks need both the academy and a weight; 0 to 1 makes the draw certain. The loader
      // holds this same table object, so the edit counts as long as it comes before PlaceGift.
      table->BuiltIn().randomizeByIsland = {RandomizeByIsland{0, 1}};
    }
    kit().SetRewardedAvailable(c.available);
    kit().SetRewardedOutcome(c.watched);
    PlaceGift();
    Run(2.1f);
    ASSERT_TRUE(Click(gift_->giftPopupOffer->button.Get()));
    Frames(1);
    EXPECT_EQ(gift_->adLoading->ActiveSelf(), !c.available);
    ASSERT_TRUE(Click(c.available ? gift_->TakeRewardButton.Get() : gift_->loadingButton.Get()));
    Run(2.0f);
    EXPECT_EQ(wallet_->GetCount(Currency::Gold), c.gold);
    EXPECT_EQ(wallet_->GetCount(Currency::BlackMark), c.blackMarks);
    EXPECT_EQ(gift_->IsRewardMainOpen(), c.panelOpen);
    // The outcome is set to watched here, so the empty wallet comes from the advert never being
    // requested, not from a skip. The click only sets the loading animation's trigger and leaves
    // the panel open.
    if (!c.available) {
      EXPECT_EQ(kit().Count("showRewarded"), 0);
      EXPECT_TRUE(gift_->adLoadingAnimator->IsTriggerSet("Trigger"));
    }
    if (c.watched && c.available) {
      const VorlaneCall* shown = kit().Last("showRewarded");
      ASSERT_NE(shown, nullptr);
      EXPECT_EQ(shown->args.front(),
                c.academy ? GiftPopup::kBlackMarkPlacement : GiftPopup::kCoinPlacement);
    }
  }
}

}  // namespace
}  // namespace game::testing
