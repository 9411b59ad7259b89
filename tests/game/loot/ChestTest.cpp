/*
 * Plays chest pick-ups in a simulated world, from the ship's hold touching a chest to the coins
 * landing on the counter. A chest's gold is multiplied by 1.5 and either credited at once or held
 * back while a panel offers three times as much for an advert. Lids, flights and delays run over
 * frames, so results that depend on them are read only after stepping enough frames. Chest points
 * build on this: they bring a chest back once their period has passed on the device clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/loot/ChestConfig.h"
#include "game/loot/ChestPoint.h"
#include "game/loot/RewardChestPanel.h"
#include "game/loot/TakeCoin.h"
#include "game/ui/ProgressTimer.h"
#include "game/ui/TopPanel.h"
#include "tests/game/loot/LootFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class Chests : public LootFixture {
 protected:
  void SetUp() override {
    LootFixture::SetUp();
    Fresh();
  }
  /// A new world at an island multiplier of 1.5, with the advert offered at `chance` percent
  /// after the first `firsts` chests.
  void Fresh(int chance = 0, int firsts = 3) {
    // Boot starts a new run, so chests, points and panels from the previous world must not be
    // touched after this call.
    Boot(std::nullopt);
    MakeLootWorld();
    SetCoinMultiplier(1.5f);
    kit().GameConfig().chanceChestPremium = chance;
    // The edit is made on the loaded table itself, which is how it reaches the chests of this run.
    ChestConfig& config = *TableLoader::Load<ChestConfig>(ChestConfig::kTableName);
    config.firstsNotOfferChestes = firsts;
    Frames(1);
  }
  // The gold replaces the template's value before any frame runs. The returned reference dies with
  // the chest after its pay-out; tests that look at the chest later hold an engine::Ref instead.
  TakeCoin& Chest(int gold, Vector3 at = Vector3{0, 0, 0}) {
    TakeCoin* chest = Spawn("loot/chest", at).GetComponent<TakeCoin>();
    chest->gold = gold;
    return *chest;
  }
  // The object is created inactive and switched on last, so the component starts with its coin,
  // period, id and timer template already set.
  ChestPoint& Point(int coin, int minutes, int id) {
    engine::GameObject& object = scene().CreateObject("ChestPoint", nullptr, false);
    ChestPoint& point = object.AddComponent<ChestPoint>();
    point.coin = coin;
    point.minutes = minutes;
    point.chestPointId = id;
    point.Timer.name = "loot/ui/chest_timer";
    object.SetActive(true);
    return point;
  }
  // A missing button gives false, so the caller's assertion fails instead of dereferencing null.
  bool Click(engine::Button* button) {
    return button && rt().Service<engine::UiSystem>().Click(*button);
  }
};

// The share is coin times intimidation with the fraction dropped: 10 * 0.25 = 2.5 adds 2 and gives
// 12, where rounding up would give 13. Likewise 7 * 0.3 = 2.1 adds 2 and gives 9.
TEST_F(Chests, APointsGoldIsItsCoinPlusTheTruncatedIntimidationShare) {
  struct Case {
    int coin;
    float intimidation;
    int gold;
  };
  for (const Case c : {Case{10, 0.25f, 12}, Case{10, 0.0f, 10}, Case{7, 0.3f, 9}, Case{5, 0.5f, 7},
                       Case{0, 0.25f, 0}})
    EXPECT_EQ(ChestPoint::GoldFor(c.coin, c.intimidation), c.gold)
        << c.coin << " at " << c.intimidation;
}

// 12 gold at the multiplier of 1.5 is 18, and the watched advert triples that to 54. A skipped
// advert or a closed panel still pays the plain 18, so the player never loses the chest by
// declining.
TEST_F(Chests, ATwelveGoldChestPaysEighteenOrFiftyFourAfterAWatchedAdvert) {
  struct Case {
    std::string path;
    int chance;
    int gold;
  };
  for (const Case& c : {Case{"no offer", 0, 18}, Case{"watched", 100, 54}, Case{"skipped", 100, 18},
                        Case{"closed", 100, 18}}) {
    // Zero first chests lets the very first chest carry the offer; the chance of 0 or 100 then
    // makes the outcome certain.
    Fresh(c.chance, 0);
    kit().SetRewardedAvailable(true);
    // The closed case also has a watched outcome ready, so its 18 shows that closing the panel
    // does not pay the advert's share.
    kit().SetRewardedOutcome(c.path != "skipped");
    TakeCoin& chest = Chest(12);
    // The Ref turns false when the chest is destroyed, which a plain reference could not show.
    engine::Ref<engine::GameObject> object(&chest.gameObject());
    Frames(1);
    SailOnto(chest.gameObject());
    RewardChestPanel* panel = scene().FindObjectOfType<RewardChestPanel>();
    ASSERT_EQ(panel != nullptr, c.chance > 0) << c.path;
    if (panel) {
      EXPECT_EQ(Gold(), 0) << "nothing is paid while the offer is open";
      EXPECT_EQ(panel->currentGold->GetText(), "+ 18");
      EXPECT_EQ(panel->adsGold->GetText(), "+ 54");
      EXPECT_EQ(kit().Last("trackRewardedOffer")->args.front(), RewardChestPanel::kPlacement);
      EXPECT_FALSE(panel->IsCloseShown()) << "the close button waits";
      SailAway();
      SailOnto(chest.gameObject());  // a second touch while the panel is open does nothing
      EXPECT_EQ(scene().FindObjectsOfType<RewardChestPanel>().size(), 1u);
      if (c.path == "closed") {
        Frames(80);  // 1.6 s
        ASSERT_TRUE(panel->IsCloseShown());
        ASSERT_TRUE(Click(panel->closeButton->GetComponent<engine::Button>()));
      } else {
        ASSERT_TRUE(Click(panel->takeButton.Get()));
      }
    }
    SailAway();
    Frames(kFlightFrames);
    EXPECT_EQ(Gold(), c.gold) << c.path;
    EXPECT_FALSE(object) << c.path << ": the chest is gone";
    EXPECT_EQ(scene().FindObjectOfType<RewardChestPanel>(), nullptr) << c.path;
  }
}

// The second offer is the first one's panel kept and shown again: it must pay its own chest,
// once, and wait for its close delay anew.
TEST_F(Chests, AKeptOfferPanelPaysItsNewChestOnce) {
  Fresh(100, 0);
  kit().SetRewardedAvailable(true);
  kit().SetRewardedOutcome(true);
  const RewardChestPanel* first = nullptr;
  int expected = 0;
  // The factor is 1.5 * 3 = 9 / 2, and both amounts are even so the integer division is exact: 12
  // pays 54 and 10 pays 45, a total of 99.
  for (const int gold : {12, 10}) {
    TakeCoin& chest = Chest(gold);
    Frames(1);
    SailOnto(chest.gameObject());
    RewardChestPanel* panel = scene().FindObjectOfType<RewardChestPanel>();
    ASSERT_NE(panel, nullptr) << gold;
    if (first) {
      EXPECT_EQ(panel, first) << "the kept panel is shown again";
    }
    first = panel;
    EXPECT_EQ(panel->adsGold->GetText(), "+ " + std::to_string(gold * 9 / 2)) << gold;
    EXPECT_FALSE(panel->IsCloseShown()) << gold << ": the close button waits again";
    // The kept button must not gather a listener per showing; a second one would run the take
    // action twice on one click.
    EXPECT_EQ(panel->takeButton->onClick.Count(), 1u) << gold;
    ASSERT_TRUE(Click(panel->takeButton.Get())) << gold;
    SailAway();
    Frames(kFlightFrames);
    expected += gold * 9 / 2;
    EXPECT_EQ(Gold(), expected) << gold;
    // The panel is hidden but still exists: the lookup finds nothing here, yet the next round gets
    // the same pointer back.
    EXPECT_EQ(scene().FindObjectOfType<RewardChestPanel>(), nullptr) << gold;
  }
}

TEST_F(Chests, TheOfferWaitsForTheFirstChestsOfTheRunAndForAReadyAdvert) {
  Fresh(100, 2);
  kit().SetRewardedAvailable(false);
  for (int n = 1; n <= 3; ++n) {
    // Chests stand 30 apart, well beyond the hold's box, so a new one is not touched until the
    // ship is moved onto it.
    TakeCoin& chest = Chest(4, Vector3{static_cast<float>(n * 30), 0, 0});
    Frames(1);
    SailOnto(chest.gameObject());
    EXPECT_EQ(scene().FindObjectOfType<RewardChestPanel>() != nullptr, n == 3) << "chest " << n;
  }
  // No advert ready: the loading look instead of the offer, and the take button does nothing.
  RewardChestPanel* panel = scene().FindObjectOfType<RewardChestPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->takeButton->interactable);
  EXPECT_TRUE(panel->loadingIndicator->ActiveSelf());
  EXPECT_FALSE(panel->adsGold->gameObject().ActiveSelf());
  // Called directly to get past the disabled button: the method itself must refuse while no advert
  // is ready.
  panel->TakePremiumChest();
  EXPECT_EQ(kit().Count("showRewarded"), 0);
  kit().SetRewardedAvailable(true);
  // The open panel notices the advert by itself within a frame, without being shown again.
  Frames(1);
  EXPECT_TRUE(panel->takeButton->interactable);
  EXPECT_FALSE(panel->loadingIndicator->ActiveSelf());
}

// With no coins to land, the end of the pay-out cannot hang on the last landing. The finalize
// event, the taken event, the analytics record and the removal of the chest must still happen, the
// first two exactly once.
TEST_F(Chests, AChestOfNoGoldFliesNoCoinsYetEndsItsPayOut) {
  int coinsLanded = 0;
  int finalized = 0;
  engine::Subscription landed(TopPanel::OnCurrencyOneItemAdded,
                              [&](Currency c) { coinsLanded += c == Currency::Gold; });
  engine::Subscription ended(TopPanel::OnCurrencyFinalizeCount,
                             [&](Currency c) { finalized += c == Currency::Gold; });
  std::vector<int> taken;
  engine::Subscription paid(TakeCoin::OnCoinTaken, [&](int id) { taken.push_back(id); });
  TakeCoin& chest = Chest(0);
  // The id is read now because the chest no longer exists when the taken list is compared.
  const int id = chest.gameObject().GetInstanceID();
  engine::Ref<engine::GameObject> object(&chest.gameObject());
  Frames(1);
  SailOnto(chest.gameObject());
  SailAway();
  Frames(kFlightFrames);
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(coinsLanded, 0);
  EXPECT_EQ(finalized, 1);
  EXPECT_EQ(taken, std::vector<int>{id});
  EXPECT_FALSE(object);
  const VorlaneCall* pickup = kit().LastEvent(AnalyticsEvents::kChestPickup);
  ASSERT_NE(pickup, nullptr);
  EXPECT_EQ(pickup->args[1], "0");
}

// 6 gold at 1.5 is 9. The wallet holds all 9 as soon as the chest is touched, while the counter
// gets nine separate landing events later, so the two differ during the flight.
TEST_F(Chests, CoinsReachTheCounterOneShareAtATimeAfterTheLidHasOpened) {
  int coinsLanded = 0;
  engine::Subscription landed(TopPanel::OnCurrencyOneItemAdded,
                              [&](Currency c) { coinsLanded += c == Currency::Gold; });
  TakeCoin& chest = Chest(6);
  Frames(1);
  SailOnto(chest.gameObject());
  EXPECT_EQ(Gold(), 9) << "credited at once";
  EXPECT_TRUE(chest.IsOpen());
  EXPECT_EQ(coinsLanded, 0) << "the counter moves with the coins";
  SailAway();
  Frames(kFlightFrames);
  EXPECT_EQ(coinsLanded, 9);
  EXPECT_EQ(data_->character->GetComponent<CharacterHealth>()->hpBar()->LastPopupText(), "+9");
}

TEST_F(Chests, APointCountsItsPeriodOnTheWallClockAcrossPausesAndRestarts) {
  // First start: the point never paid out, so its chest is there at the first step.
  ChestPoint& point = Point(10, 2, 70001);
  Frames(2);
  ASSERT_TRUE(point.currentChest);
  EXPECT_FALSE(point.IsWaiting());
  SailOnto(*point.currentChest);
  SailAway();
  Frames(kFlightFrames);
  EXPECT_EQ(Gold(), 15);
  EXPECT_FALSE(point.currentChest);
  EXPECT_TRUE(point.IsWaiting());
  // The pay-out time is stored under the point's id, which is what lets a later run work out the
  // remaining wait.
  EXPECT_EQ(GameData::GetTime(70001), rt().Device().Now());
  ASSERT_NE(point.TimerWidget(), nullptr);
  EXPECT_TRUE(point.TimerWidget()->gameObject().ActiveSelf());
  EXPECT_FALSE(point.TimerWidget()->Text().empty());

  // Sent to the background for three minutes: back at once on resuming.
  rt().SetApplicationPaused(true);
  // Three minutes exceed the two-minute period, and no frames run meanwhile, so only a wall-clock
  // comparison on resuming can bring the chest back.
  clock().Advance(engine::TimeSpan::FromMinutes(3));
  rt().SetApplicationPaused(false);
  Frames(1);
  EXPECT_TRUE(point.currentChest);
  EXPECT_FALSE(point.TimerWidget()->gameObject().ActiveSelf());

  // Restarts: a point paid out longer ago than its period has its chest at once, a recent one
  // waits for the rest.
  struct Case {
    double minutesAgo;
    bool chestAtOnce;
  };
  for (const Case c : {Case{3.0, true}, Case{1.0, false}}) {
    Fresh();
    // The stored time is written before the point exists, since the point reads it when it starts.
    GameData::SetTime(70002, rt().Device().Now() - engine::TimeSpan::FromMinutes(c.minutesAgo));
    ChestPoint& restarted = Point(10, 2, 70002);
    Frames(2);
    EXPECT_EQ(static_cast<bool>(restarted.currentChest), c.chestAtOnce) << c.minutesAgo;
    if (!c.chestAtOnce) {
      // Two minutes less the one already passed leaves 60 seconds; the tolerance covers the frames
      // just run.
      EXPECT_NEAR(restarted.timer, 60.0f, 0.5f);
    }
  }
}

}  // namespace
}  // namespace game::testing
