// The enemy's death: the report, the rewards, the black-mark flight and the sinking of the
// kinds that sink (harmless ships, sharks and the sea monsters).

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/core/GameData.h"
#include "game/core/Wallet.h"
#include "game/enemies/Enemies.h"
#include "game/enemies/Movement.h"
#include "game/enemies/TypeEnemies.h"
#include "game/loot/DroppedLootManager.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterShooting.h"
#include "game/ui/FlyingIcons.h"
#include "game/ui/HealthBar.h"
#include "game/ui/SoundRandomizer.h"
#include "game/ui/TemplateResolver.h"

namespace game {
namespace {

// Die() runs the whole sequence once per life, with dead_ as its latch. It cuts the enemy's ties
// to the ship and the path follower, schedules the removals, then has DropRewards() read the spawn
// point and pass barrels and coins to the loot manager and black marks to TakeBlackMark(). The
// spawn point is told last, after its reward settings have been read. PlaySinking() is not part of
// this sequence; a kind that sinks calls it from its own Die().
constexpr int kMediumImpact = 5;

}  // namespace

// The latch is set before any other work, so a repeated or nested call returns at once and the
// kill is reported and rewarded a single time.
void Enemies::Die() {
  if (dead_) return;
  dead_ = true;
  engine::Scene& world = scene();
  GameData* data = world.FindObjectOfType<GameData>(true);
  const engine::Vector3 position = transform().Position();
  if (const engine::Template* fx = TemplateResolver::Resolve(DeathFx)) {
    // The blast is an object of its own, so it needs its own removal; the wreck's would not take
    // it along.
    if (engine::GameObject* blast =
            world.Instantiate(*fx, position, engine::Quaternion::Identity()))
      world.Destroy(*blast, kRemoveAfterDeath);
  }
  AnalyticsEvents::SendKill(level, engine::EnumToName(typeEnemy));
  if (data) data->TurnOnVibration(kMediumImpact);
  if (CharacterHealth* health = characterHealh()) health->isAttak = false;
  CharacterShooting* gunnery = character();
  if (gunnery) gunnery->ResetTarget();
  // The path follower lets the wreck go (the next enemy switches it on again).
  if (Movement* path = movement.Get()) {
    path->SetEnabled(false);
    path->target.Reset();
  }
  // No later cannonball registers.
  if (engine::Collider* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
  if (SoundRandomizer* sound = sound_.Get()) sound->PlaySound();
  if (gunnery) gunnery->RemoveEnemyInRange(*this);
  // The removal is delayed, so the enemy's components, position and spawn point can still be used
  // by the steps below. The bar was copied under the canvas, not under the enemy, and so is
  // removed separately.
  world.Destroy(gameObject(), kRemoveAfterDeath);
  if (HealthBar* bar = bar_.Get()) world.Destroy(bar->gameObject(), kRemoveBarAfterDeath);
  if (engine::Animator* animator = gameObject().GetComponentInChildren<engine::Animator>())
    animator->SetTrigger("Die");
  DropRewards();
  if (engine::GameObject* marker = marker_.Get()) world.Destroy(*marker);
  if (TypeEnemies* spawn = typeEnemies.Get()) spawn->Die();
}

// An enemy without a spawn point drops nothing. Barrels and coins go out in two calls: 3 barrels
// and 20 coins become SpawnLoot(3, 0, ...) and SpawnLoot(0, 20, ...), and only the barrels carry
// LootVisual. Without a loot manager both are skipped, but black marks are still paid.
void Enemies::DropRewards() {
  TypeEnemies* spawn = typeEnemies.Get();
  if (!spawn) return;
  const engine::Vector3 at = transform().Position();
  GameData* data = scene().FindObjectOfType<GameData>(true);
  DroppedLootManager* loot = data ? data->droppedLootManager.get() : nullptr;
  if (loot && spawn->Barrels > 0)
    loot->SpawnLoot(spawn->Barrels, 0, at.x, at.y, at.z,
                    TemplateResolver::Resolve(spawn->LootVisual));
  const int coins = spawn->GetCoinsActualCount();
  if (loot && coins > 0) loot->SpawnLoot(0, coins, at.x, at.y, at.z, nullptr);
  if (spawn->BlackMark > 0) TakeBlackMark();
}

// The wallet is credited in full before any icon is launched, so the balance does not depend on
// the flight or on a canvas being there.
void Enemies::TakeBlackMark() {
  TypeEnemies* spawn = typeEnemies.Get();
  const int count = spawn ? spawn->BlackMark : 0;
  if (count <= 0) return;
  if (Wallet* wallet = Wallet::Instance())
    wallet->Increase(Currency::BlackMark, count, "kill", false);
  GameData* data = scene().FindObjectOfType<GameData>(true);
  engine::Canvas* canvas = data ? data->canvas.Get() : nullptr;
  FlyingIcons::Settings flight;
  flight.currency = Currency::BlackMark;
  flight.count = count;
  flight.maxIcons = 0;  // one icon per mark
  // Kept as a plain copy because the start callback below captures it by value; the callback can
  // then run without touching the enemy.
  const engine::Vector3 from = transform().Position();
  flight.start = FlyingIcons::WorldToScreen(from);
  // Re-read every step: the camera keeps moving while the icons fly.
  flight.followStart = [from] { return FlyingIcons::WorldToScreen(from); };
  flight.iconTemplate = TemplateResolver::Resolve(blackMarkUI);
  flight.parent = canvas ? &canvas->transform() : nullptr;
  flight.durationRange = engine::Vector2{kFlightMin, kFlightMax};
  flight.pivotOffsetMin =
      engine::Vector2{static_cast<float>(kPivotMin), static_cast<float>(kPivotMin)};
  flight.pivotOffsetMax =
      engine::Vector2{static_cast<float>(kPivotMax), static_cast<float>(kPivotMax)};
  flight.redrawPivot = true;
  flight.progressCurveFrom = &coinMoveCurve;
  flight.landing = FlyingIcons::Landing::OneItemAdded;
  FlyingIcons::Fly(std::move(flight));
}

// Only the height changes: from (40, 0, 70) the default depth leads to (40, -10, 70). Move and
// turn run together and last kRemoveAfterDeath, so a sinking begun at death fills the time until
// the object is removed.
void Enemies::PlaySinking(float depth) {
  engine::Transform& t = transform();
  const engine::Vector3 at = t.Position();
  // A rotation quaternion's component lies between -1 and 1, so the final pitch is at most one
  // degree either way.
  const float q = t.Rotation().x;  // the quaternion's x, read as an angle, as the look was tuned
  engine::Tweens::Sequence()
      .Append(engine::Tweens::Move(t, engine::Vector3{at.x, depth, at.z}, kRemoveAfterDeath))
      .Join(engine::Tweens::Rotate(t, engine::Vector3{q, 50.0f, 360.0f}, kRemoveAfterDeath));
}

}  // namespace game
