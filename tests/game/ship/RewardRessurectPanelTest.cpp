/*
 * Plays through the revive offer that opens after the ship sinks. Setup places a home point, a
 * ship well away from it and the panel from its template, and SinkWithCargo then brings the offer
 * up. Each test ends or blocks the offer in its own way and reads the outcome from the ship's
 * position, the barrel count and the calls recorded by the publisher's test kit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/content/ContentLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ship/RewardRessurectPanel.h"
#include "tests/game/enemies/CombatFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class ReviveOffer : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    MakeWorld();
    engine::GameObject& home = scene().CreateObject("Home");
    home.transform().SetPosition(Vector3{0, 0, -40});
    MakeShip(Vector3{50, 0, 50});
    health_->respawnPoint = &home;
    engine::GameObject* object = scene().Instantiate(
        *rt().Content().LoadTemplate("enemies/ui/revive_panel"), &canvas_->transform());
    panel_ = object->GetComponent<RewardRessurectPanel>();
    health_->RewardResurectUI = object;
    health_->addedEvasionChance = -1.0f;
    Frames(1);
  }
  /// Sinks the ship with barrels on board; the offer is open afterwards.
  void SinkWithCargo(int barrels = 6) {
    // The barrels go in before the hit because the sinking settles what happens to the cargo on
    // board.
    wallet_->Increase(Currency::Barrel, barrels, "test", false);
    health_->TakeDamage(1000.0f, 1, static_cast<int>(EnemyType::EnemyShip));
    // 55 frames of 0.02 s are 1.1 s, enough for the sinking to finish and the panel to open. A
    // failed assertion here leaves only this helper, not the test that called it.
    Frames(55);
    ASSERT_TRUE(panel_->IsOpen());
  }
  bool ShipAtHome() { return health_->transform().Position() == Vector3{0, 0, -40}; }
  // Clicks through the UI system rather than calling the handler, so the button must also accept
  // the click.
  void Press(engine::Ref<engine::Button>& button) {
    ASSERT_TRUE(button);
    ASSERT_TRUE(rt().Service<engine::UiSystem>().Click(*button));
  }

  RewardRessurectPanel* panel_ = nullptr;
};

TEST_F(ReviveOffer, OpeningReportsTheOfferAndShowsTheCargoAgainstTheHold) {
  SinkWithCargo(6);
  const VorlaneCall* offer = kit().Last("trackRewardedOffer");
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->args.front(), RewardRessurectPanel::kPlacement);
  EXPECT_EQ(panel_->barrelCount->GetText(), "6/20");
  EXPECT_FALSE(health_->gameObject().ActiveSelf());
}

TEST_F(ReviveOffer, AWatchedAdvertRevivesTheShipWhereItSankWithItsCargo) {
  SinkWithCargo(6);
  rt().Clock().SetTimeScale(0.0f);  // the advert froze the game
  Press(panel_->reviveButton);
  // No frame runs after the click: closing, reviving and restoring the time scale all happen
  // within it, even with game time stopped.
  EXPECT_FALSE(panel_->IsOpen());
  EXPECT_TRUE(health_->gameObject().ActiveSelf());
  EXPECT_EQ(health_->transform().Position(), (Vector3{50, 0, 50}));
  EXPECT_EQ(health_->currentHp, 100.0f);
  EXPECT_EQ(wallet_->GetCount(Currency::Barrel), 6);
  EXPECT_EQ(rt().Clock().TimeScale(), 1.0f);
  EXPECT_EQ(kit().Count("showInterstitial"), 0);
  EXPECT_FALSE(health_->IsSinking());
}

TEST_F(ReviveOffer, DecliningOrSkippingTheAdvertRespawnsAtHomeAndLosesTheCargo) {
  for (bool skipAdvert : {false, true}) {
    // Both passes share one scene, so piles left by the first pass are still there in the second.
    // Remembering the count lets the check below look only at the new ones.
    const size_t before = LostPiles().size();
    SinkWithCargo(6);
    if (skipAdvert) {
      kit().SetRewardedOutcome(false);
      Press(panel_->reviveButton);
    } else {
      Press(panel_->closeButton);
    }
    EXPECT_FALSE(panel_->IsOpen()) << skipAdvert;
    EXPECT_TRUE(ShipAtHome()) << skipAdvert;
    EXPECT_TRUE(health_->gameObject().ActiveSelf()) << skipAdvert;
    EXPECT_EQ(wallet_->GetCount(Currency::Barrel), 0) << skipAdvert;
    const std::vector<int> all = LostPiles();
    EXPECT_EQ(std::vector<int>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
              std::vector<int>{1})
        << skipAdvert;  // 6 at 50 percent: 3, halved
    // Moves the ship away again, so that finding it at home in the second pass proves a new
    // respawn.
    health_->transform().SetPosition(Vector3{50, 0, 50});
  }
}

TEST_F(ReviveOffer, TheCountdownEndsTheOfferWithARespawnAtHome) {
  SinkWithCargo();
  Frames(50);
  EXPECT_TRUE(panel_->IsOpen());
  EXPECT_EQ(panel_->Timer->GetText(), "5");
  // The radial fill empties with the countdown.
  EXPECT_NEAR(panel_->loadingBarAnimations->fillAmount, panel_->timerCurrentRes / panel_->timerRes,
              1e-3f);
  // Six more seconds outlast the 5 still shown on the timer.
  Frames(6 * 50);
  EXPECT_FALSE(panel_->IsOpen());
  EXPECT_TRUE(ShipAtHome());
  // The timer is back at its full value, ready for the next offer.
  EXPECT_EQ(panel_->timerCurrentRes, panel_->timerRes);
  EXPECT_EQ(kit().Count("showInterstitial"), 1);
}

TEST_F(ReviveOffer, WithoutAnAdvertTheButtonOnlyPlaysTheLoadingAnimation) {
  // Set before the ship sinks, because the panel is expected to show its loading state as soon as
  // it opens.
  kit().SetRewardedAvailable(false);
  SinkWithCargo();
  EXPECT_TRUE(panel_->isNotADS);
  EXPECT_TRUE(panel_->adLoading->ActiveSelf());
  EXPECT_FALSE(panel_->buttonText->gameObject().ActiveSelf());
  panel_->Revive();
  EXPECT_EQ(kit().Count("showRewarded"), 0);
  EXPECT_TRUE(panel_->IsOpen());
  panel_->AnimationTextNotADS();
  EXPECT_TRUE(panel_->adLoadingAnimator->IsTriggerSet("Trigger"));
}

TEST_F(ReviveOffer, AnAdvertThatClosesAfterTheOfferRanOutChangesNothing) {
  // Manual completion keeps the advert pending until CompletePendingAdvert, which lets the
  // countdown finish first.
  kit().SetCompletion(VorlaneTestKit::Completion::Manual);
  SinkWithCargo();
  panel_->Revive();
  ASSERT_TRUE(kit().HasPendingAdvert());
  Frames(8 * 50);  // the countdown runs out while the advert is still up
  ASSERT_TRUE(ShipAtHome());
  wallet_->Increase(Currency::Barrel, 3, "test", false);
  ASSERT_TRUE(kit().CompletePendingAdvert(false));
  EXPECT_TRUE(ShipAtHome());
  EXPECT_EQ(wallet_->GetCount(Currency::Barrel), 3);  // no second sinking took the new cargo
  // The single interstitial belongs to the countdown's respawn; the late advert result adds none.
  EXPECT_EQ(kit().Count("showInterstitial"), 1);
}

TEST_F(ReviveOffer, AnOfferOpenedWithoutASunkShipClosesAtOnce) {
  panel_->gameObject().SetActive(true);
  Frames(1);
  EXPECT_FALSE(panel_->IsOpen());
  EXPECT_FALSE(ShipAtHome());
}

}  // namespace
}  // namespace game::testing
