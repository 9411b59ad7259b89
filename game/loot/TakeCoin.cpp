/*
 * Pays out a gold chest, from the ship's touch to the chest's removal. TakingItem either pays the
 * common amount or opens the offer panel, which later calls one of the two payout methods. Both
 * credit the wallet first and then go through OpenCover, CoinsFlyToUi and Finish, passing the
 * closing callback along, so the credit does not depend on the animation reaching its end. Delayed
 * steps hold the chest by Ref and test it, because it may be gone by then.
 */
#include "game/loot/TakeCoin.h"

#include <utility>

#include "engine/content/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/core/GameData.h"
#include "game/core/TableLoader.h"
#include "game/core/Wallet.h"
#include "game/enemies/Enemies.h"
#include "game/loot/ChestConfig.h"
#include "game/loot/ChestPoint.h"
#include "game/loot/LootFlight.h"
#include "game/loot/LootScene.h"
#include "game/loot/RewardChestPanel.h"
#include "game/publisher/Vorlane.h"
#include "game/ship/CharacterShooting.h"
#include "game/ui/HealthBar.h"
#include "game/ui/TemplateResolver.h"
#include "game/ui/TopPanel.h"

namespace game {
namespace {

constexpr const char* kChestInterstitial = "ad_interstitial_gold_chest_taken";

float IslandCoinMultiplier(engine::Scene& scene) {
  GameData* data = LootScene::Data(scene);
  // Without a GameData the factor is 1, so the chest pays its plain gold.
  return data ? data->CoinMultiplier() : 1.0f;
}

}  // namespace

void TakeCoin::Fields(engine::FieldVisitor& v) {
  v.Field("chestConfig", chestConfigName);
  v.Field("cover", cover);
  v.Field("coverOpenAngle", coverOpenAngle);
  v.Field("coverOpenTime", coverOpenTime);
  v.Field("coverOpenCurve", coverOpenCurve);
  v.Field("coinTemplate", coinTemplate);
  v.Field("coinStartPoint", coinStartPoint);
  v.Field("coinMoveCurve", coinMoveCurve);
  v.Field("coinBezierPivotMin", coinBezierPivotMin);
  v.Field("coinBezierPivotMax", coinBezierPivotMax);
  v.Field("coinScaleMinMax", coinScaleMinMax);
  v.Field("coinScaleCurve", coinScaleCurve);
  v.Field("coinTimeMinMax", coinTimeMinMax);
  v.Field("coinFlyDelay", coinFlyDelay);
  v.Field("_GetFX", _GetFX);
  v.Field("gold", gold);
  v.Field("Reason", Reason);
}

void TakeCoin::ResetForReuse() {
  rewardChestPanel = nullptr;
  chestPoint = nullptr;
  isOpen = false;
  config_.reset();
}

ChestConfig& TakeCoin::chestConfig() {
  // Loaded on first use under the name set at that moment, then held until ResetForReuse drops it;
  // changing chestConfigName in between has no effect.
  if (!config_) config_ = TableLoader::Load<ChestConfig>(chestConfigName);
  return *config_;
}

int TakeCoin::CommonAmount() const {
  return engine::Mathf::RoundToInt(IslandCoinMultiplier(scene()) * static_cast<float>(gold));
}

int TakeCoin::PremiumAmount() {
  // Rounding happens once, after both factors. With gold 5, a chest multiplier of 3 and an island
  // multiplier of 1.5, this gives round(22.5) = 22, whereas tripling the rounded common amount of
  // 8 would give 24.
  const int multiplied = gold * chestConfig().CoinsMultiplier();
  return engine::Mathf::RoundToInt(IslandCoinMultiplier(scene()) * static_cast<float>(multiplied));
}

// ---------------------------------------------------------------------------------- pick-up

void TakeCoin::TakingItem(engine::Collider& other) {
  TakeCoin* chest = other.gameObject().GetComponent<TakeCoin>();
  // The chest comes from the collider and may be another instance than this one. A chest already
  // open or with a panel is turned away before it is counted.
  if (!chest || chest->isOpen || chest->rewardChestPanel) return;
  ChestConfig& config = chestConfig();
  // Counted before the table is asked whether this chest makes an offer, so the count includes the
  // present touch.
  config.AddCurrentChestValue();
  if (!config.isRewardedChest()) {
    TakeCommonChest(*chest);
    return;
  }
  const engine::Template* tmpl = config.RewardChestPanel();
  engine::Transform* canvas = LootScene::MainCanvas(scene());
  engine::GameObject* copy = tmpl && canvas ? scene().Instantiate(*tmpl, canvas) : nullptr;
  RewardChestPanel* panel = copy ? copy->GetComponentInChildren<RewardChestPanel>(true) : nullptr;
  if (!panel) {
    // Without its panel the offer cannot be made; the chest still pays its common gold.
    if (copy) scene().Destroy(*copy);
    TakeCommonChest(*chest);
    return;
  }
  // Linked both ways: the chest refuses touches while it has a panel, and the panel reads its
  // amounts from the chest in Start and pays it at the end.
  chest->rewardChestPanel = panel;
  panel->takeCoin = chest;
  other.SetEnabled(false);  // no second touch while the panel is open
}

void TakeCoin::TakeCommonChest(TakeCoin& chest) {
  // The amount is fixed once and carried along, so the wallet, the coins and the text agree even
  // if the island multiplier changes meanwhile.
  const int amount = chest.CommonAmount();
  // With no wallet or nothing to pay, only the credit is skipped; the lid, the flight and the
  // removal still follow.
  if (Wallet* wallet = Wallet::Instance(); wallet && amount > 0)
    wallet->Increase(Currency::Gold, amount, Reason, false);
  engine::Ref<TakeCoin> paid(&chest);
  chest.OpenCover(amount, [paid, amount] {
    if (TakeCoin* c = paid.Get()) c->ShowPayout(amount);
  });
}

void TakeCoin::TakePremiumChest(TakeCoin& chest) {
  const int amount = chest.PremiumAmount();
  if (Wallet* wallet = Wallet::Instance(); wallet && amount > 0)
    wallet->Increase(Currency::Gold, amount, Reason, false);
  engine::Ref<TakeCoin> paid(&chest);
  chest.OpenCover(amount, [paid, amount] {
    if (TakeCoin* c = paid.Get()) {
      c->ShowPayout(amount);
      // Besides the amount, this is the one difference from the common payout: the gold event is
      // raised once the burst and text are up.
      TopPanel::OnCurrencyFinalizeCount.Raise(Currency::Gold);
    }
  });
}

// ---------------------------------------------------------------------------------- animation

void TakeCoin::OpenCover(int count, std::function<void()> callback) {
  // One opening per chest: the flag stays set until ResetForReuse clears it.
  if (isOpen) return;
  isOpen = true;
  engine::Ref<TakeCoin> self(this);
  engine::Tween lid = engine::Tweens::Value(0.0f, 1.0f, coverOpenTime, [self](float v) {
    TakeCoin* chest = self.Get();
    engine::GameObject* lidObject = chest ? chest->cover.Get() : nullptr;
    if (!lidObject) return;
    // An empty curve falls back to the tween's own value: at v = 0.5 the default angle of -110
    // turns the lid to -55 degrees.
    const float k = chest->coverOpenCurve.Empty() ? v : chest->coverOpenCurve.Evaluate(v);
    lidObject->transform().SetLocalRotation(
        engine::Quaternion::Euler(engine::Vector3{k * chest->coverOpenAngle, 0.0f, 0.0f}));
  });
  AnalyticsEvents::SendChestPickup(0);
  // With the defaults the coins leave 0.4 + 0.15 = 0.55 after the lid starts to move. If the chest
  // is gone by then, neither the flight nor the callback runs.
  engine::Tweens::Sequence()
      .Append(lid)
      .AppendInterval(coinFlyDelay)
      .AppendCallback([self, count, callback = std::move(callback)] {
        if (TakeCoin* chest = self.Get()) chest->CoinsFlyToUi(count, callback);
      });
}

void TakeCoin::CoinsFlyToUi(int count, std::function<void()> callback) {
  engine::GameObject* from = coinStartPoint.Get();
  LootFlight flight;
  flight.icon = TemplateResolver::Resolve(coinTemplate);
  // The curves are lent by address; they are the chest's own fields, so they last through the Fly
  // call below.
  flight.moveCurve = &coinMoveCurve;
  flight.pivotMin = coinBezierPivotMin;
  flight.pivotMax = coinBezierPivotMax;
  flight.scaleMinMax = coinScaleMinMax;
  flight.scaleCurve = &coinScaleCurve;
  flight.timeMinMax = coinTimeMinMax;
  FlyingIcons::Settings settings =
      flight.Settings(Currency::Gold, count, (from ? from->transform() : transform()).Position());
  // The pay-out's end is called from here rather than wrapped in a second callback: the chest
  // handle and the callback fit the landing call's own room, a wrapper would not.
  engine::Ref<TakeCoin> self(this);
  // The scene is taken from the Runtime because Finish has just given up the chest, or the chest
  // was gone before the coins landed.
  settings.onComplete = [self, callback = std::move(callback)] {
    if (TakeCoin* chest = self.Get()) chest->Finish(callback);
    // A chest taken in a quiet moment is where the game shows an interstitial.
    const CharacterShooting* gunnery = LootScene::Gunnery(engine::Runtime::Current().GetScene());
    // A ship without gunnery counts as quiet too, just like one that has no target.
    if (!gunnery || !gunnery->TargetEnemy) Vorlane::showInterstitial(kChestInterstitial);
  };
  FlyingIcons::Fly(std::move(settings));
}

void TakeCoin::Finish(const std::function<void()>& callback) {
  OnCoinTaken.Raise(gameObject().GetInstanceID());
  if (callback) callback();
  if (ChestPoint* point = chestPoint.Get()) point->OnFarmCurrentChest();
  // The removal comes last because the callback still reads the chest's transform and scene for
  // the burst.
  scene().Destroy(gameObject());
}

void TakeCoin::ShowPayout(int amount) {
  LootScene::Burst(scene(), _GetFX, transform());
  // The text appears at the ship's bar, not at the chest; without a bar the payout ends with the
  // burst alone.
  if (HealthBar* bar = LootScene::ShipBar(scene())) bar->ShowGoldText(amount);
}

}  // namespace game
