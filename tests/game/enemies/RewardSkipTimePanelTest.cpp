/*
 * Checks the offer to shorten an enemy's return by watching an advert, from the zone that opens it
 * to the enemy coming back. SetUp spawns an enemy and kills it, so each test begins during the
 * countdown, with the ship far away and the skip delay still running. The tests then run 60 frames
 * to get past the delay and sail into the zone, whose trigger opens the panel. The wait is worked
 * out from the stored time of death, so that time tells whether an advert has paid off.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/content/ContentLoader.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/enemies/EnemyPlaceholder.h"
#include "game/enemies/RewardSkipTimePanel.h"
#include "tests/game/enemies/CombatFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class SkipOffer : public CombatFixture {
 protected:
  static constexpr Vector3 kSpawnAt{0, 0, 100};

  void SetUp() override {
    CombatFixture::SetUp();
    MakeWorld();
    kit().SetText("enemy_name_enemyship", "Warship");
    kit().SetText("skip_time_popup_level", "lvl {0}");
    // The texts are fixed here so the tests can expect exact strings: level 2 gives "Warship lvl
    // 2", and a skip of 30 minutes gives "Skip 30:00".
    kit().SetText("skip_time_popup_button text", "Skip {0}:{1}");
    engine::GameObject* object = scene().Instantiate(
        *rt().Content().LoadTemplate("enemies/ui/skip_time_panel"), &canvas_->transform());
    panel_ = object->GetComponent<RewardSkipTimePanel>();
    data_->rewardSkipTimePanel = object;
    object->SetActive(false);
    ship_ = &MakeShip(Vector3{0, 0, -200});
    spawn_ = &MakeSpawn(kSpawnAt, EnemyTemplate([](Enemies& e) {
                          e.level = 2;
                          e.iconUI = "enemy_warship";
                        }),
                        [this](TypeEnemies& s) {
                          s.minutes = 30;
                          s.spawnPointId = 5150;
                          s.isTimerAdSkippable = true;
                          s.skipTimerDelay = 1.0f;
                          // Created inactive, because the zone must not react while the enemy
                          // lives; the spawn point turns it on when the countdown starts.
                          engine::GameObject& zone =
                              scene().CreateObject("SkipZone", &s.transform(), false);
                          auto& sphere = zone.AddComponent<engine::SphereCollider>();
                          sphere.SetTrigger(true);
                          sphere.SetRadius(12.0f);
                          // The link goes both ways: the zone needs the spawn point to make its
                          // offer, and the spawn point needs the zone to switch it on and off.
                          zone.AddComponent<EnemyPlaceholder>().typeEnemies = &s;
                          s.placeholder = &zone;
                        });
    // The enemy has to be in the world before the next line can kill it.
    Frames(2);
    SpawnedEnemy(*spawn_)->TakeDamage(100000, false, 1.0f);
    Frames(102);  // the wreck is gone: the countdown and the zone are up
  }
  void SailIntoTheZone() {
    // 3 units from the centre, well inside the zone's radius of 12. Two frames let the trigger
    // notice the hull.
    ship_->transform().SetPosition(kSpawnAt + Vector3{3, 0, 0});
    Frames(2);
  }

  RewardSkipTimePanel* panel_ = nullptr;
  engine::GameObject* ship_ = nullptr;
  TypeEnemies* spawn_ = nullptr;
};

TEST_F(SkipOffer, TheZoneOpensTheOfferOnlyOnceTheSkipDelayHasPassed) {
  ASSERT_TRUE(spawn_->placeholder->ActiveSelf());
  ASSERT_FALSE(spawn_->CanSkipTimerNow());
  SailIntoTheZone();
  EXPECT_FALSE(panel_->IsOpen());
  // The ship leaves and comes back so that the trigger is entered anew after the delay.
  ship_->transform().SetPosition(Vector3{0, 0, -200});
  Frames(60);
  ASSERT_TRUE(spawn_->CanSkipTimerNow());
  SailIntoTheZone();
  ASSERT_TRUE(panel_->IsOpen());
  EXPECT_EQ(panel_->spawnPointId, 5150);
  EXPECT_EQ(panel_->header->GetText(), "Warship lvl 2");
  EXPECT_EQ(panel_->nameEnemy->GetText(), "Warship lvl 2");
  EXPECT_EQ(panel_->buttonTextSkip->GetText(), "Skip 30:00");
  EXPECT_EQ(panel_->currentTime->GetText(), spawn_->currentTimer());
  const VorlaneCall* offer = kit().Last("trackRewardedOffer");
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->args.front(), RewardSkipTimePanel::kPlacement);

  Frames(60);
  EXPECT_EQ(panel_->currentTime->GetText(), spawn_->currentTimer());  // kept current
  ship_->transform().SetPosition(Vector3{0, 0, -200});
  Frames(2);
  EXPECT_FALSE(panel_->IsOpen());
}

TEST_F(SkipOffer, AWatchedAdvertTakesThirtyMinutesOffAndTheEnemyComesBack) {
  Frames(60);
  clock().AdvanceSeconds(600.0);  // 20 minutes left
  // The clock was moved by hand, so the timer has to be worked out again before it shows 20
  // minutes.
  spawn_->RecalculateTimer();
  SailIntoTheZone();
  ASSERT_TRUE(panel_->IsOpen());
  ASSERT_TRUE(rt().Service<engine::UiSystem>().Click(*panel_->skipButton));
  EXPECT_FALSE(panel_->IsOpen());
  // 20 minutes left less the 30 taken off gives about -10 minutes; a timer below zero brings the
  // enemy back on the next frame.
  EXPECT_LT(spawn_->timer, 0.0f);
  Frames(1);
  EXPECT_TRUE(spawn_->currentEnemy);
  EXPECT_FALSE(spawn_->placeholder->ActiveSelf());
}

TEST_F(SkipOffer, ASkippedAdvertOnlyClosesTheOffer) {
  Frames(60);
  SailIntoTheZone();
  kit().SetRewardedOutcome(false);
  const engine::DateTime died = GameData::GetTime(spawn_->SpawnId());
  panel_->SkipTime();
  EXPECT_FALSE(panel_->IsOpen());
  // An unchanged time of death means an unchanged wait, so the unfinished advert earned nothing.
  EXPECT_EQ(GameData::GetTime(spawn_->SpawnId()), died);
  EXPECT_FALSE(spawn_->currentEnemy);
}

TEST_F(SkipOffer, WithoutAnAdvertTheButtonOnlyPlaysTheLoadingAnimation) {
  // Set before the panel opens, so it opens in its state without an advert: the loading object
  // shown and the skip text hidden.
  kit().SetRewardedAvailable(false);
  Frames(60);
  SailIntoTheZone();
  ASSERT_TRUE(panel_->IsOpen());
  EXPECT_TRUE(panel_->isNotADS);
  EXPECT_TRUE(panel_->adLoading->ActiveSelf());
  EXPECT_FALSE(panel_->buttonTextSkip->gameObject().ActiveSelf());
  const engine::DateTime died = GameData::GetTime(spawn_->SpawnId());
  panel_->SkipTime();
  EXPECT_TRUE(panel_->IsOpen());
  // The button never asks for an advert when none is available, so the panel stays open and the
  // wait stays as it was.
  EXPECT_EQ(kit().Count("showRewarded"), 0);
  EXPECT_EQ(GameData::GetTime(spawn_->SpawnId()), died);
  panel_->AnimationTextNotADS();
  EXPECT_TRUE(panel_->adLoadingAnimator->IsTriggerSet("Trigger"));
}

TEST_F(SkipOffer, ClosingForAnotherSpawnPointKeepsTheOfferOpen) {
  Frames(60);
  SailIntoTheZone();
  // The panel holds the offer of point 5150 and ignores a close meant for another id. Otherwise
  // one spawn point could shut the offer of another.
  panel_->Close(1);
  EXPECT_TRUE(panel_->IsOpen());
  panel_->Close(5150);
  EXPECT_FALSE(panel_->IsOpen());
}

TEST_F(SkipOffer, AnEnemyReturningWhileTheShipWaitsInTheZoneClosesTheOffer) {
  Frames(60);
  SailIntoTheZone();
  ASSERT_TRUE(panel_->IsOpen());
  // The ship does not move, so no trigger exit can close the panel here; the enemy's return has to
  // do it.
  spawn_->ResetTimer();
  Frames(1);
  EXPECT_FALSE(spawn_->placeholder->ActiveSelf());
  EXPECT_FALSE(panel_->IsOpen());
}

}  // namespace
}  // namespace game::testing
