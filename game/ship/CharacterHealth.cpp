/*
 * Carries the ship's health from damage through sinking to revival or respawn. TakeDamage lowers
 * currentHp and, at zero or below, sets sinking_ and starts the Sinking routine, which waits and
 * then hands over to RewardWindow. From there Die or Resurrect clears the flag; while it is set,
 * further hits and both kinds of regeneration do nothing. The maximum is not stored but computed
 * by GetCharacterHp from fields that other parts write, so Update compares it with the bar's
 * maximum each frame.
 */
#include "game/ship/CharacterHealth.h"

#include "engine/core/Random.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/core/GameData.h"
#include "game/core/TableLoader.h"
#include "game/core/Wallet.h"
#include "game/enemies/EnemyType.h"
#include "game/enemies/ProjectileEnemy.h"
#include "game/enemies/StepTimer.h"
#include "game/loot/TakeLostedLoot.h"
#include "game/ship/CharacterShooting.h"
#include "game/ship/Farming.h"
#include "game/ship/ShipSpecialStats.h"
#include "game/ui/HealthBar.h"
#include "game/ui/TemplateResolver.h"

namespace game {
namespace {

// Acts only on a change of state, so DrawFireOnBoard can run after each hit or repair without
// restarting an effect that is already playing.
void SetPlaying(engine::ParticleEffect* effect, bool playing) {
  if (!effect) return;
  if (playing && !effect->IsPlaying()) effect->Play();
  if (!playing && effect->IsPlaying()) effect->Stop();
}

}  // namespace

int CharacterHealth::GetCharacterHp() const {
  // With maxHealth 100, addedHealth 20 and addedReinforcement 10 the factor is 1.1 and the result
  // 132: the percentage applies to the crew's health bonus too.
  const float factor = 1.0f + static_cast<float>(addedReinforcement) / 100.0f;
  return engine::Mathf::RoundToInt(factor * static_cast<float>(maxHealth + addedHealth));
}

void CharacterHealth::Fields(engine::FieldVisitor& v) {
  v.Field("evasionChance", evasionChance);
  v.Field("addedEvasionChance", addedEvasionChance);
  v.Field("addedSpecialEvasionChance", addedSpecialEvasionChance);
  v.Field("addedHealth", addedHealth);
  v.Field("addedReinforcement", addedReinforcement);
  v.Field("addedRepair", addedRepair);
  v.Field("maxHealth", maxHealth);
  v.Field("currentHp", currentHp);
  v.Field("respawnPoint", respawnPoint);
  v.Field("HpBar", HpBar);
  v.Field("HealthBarPoint", HealthBarPoint);
  v.Field("RewardResurectUI", RewardResurectUI);
  v.Field("SmokeFx", SmokeFx);
  v.Field("BurnFx", BurnFx);
  v.Field("timeAnimation", timeAnimation);
  v.Field("explosionEffect", explosionEffect);
  v.Field("shipSpecialStats", shipSpecialStats);
}

// ---------------------------------------------------------------------------------- creation

void CharacterHealth::Awake() {
  // Regeneration, FastRegen and LostLoot return early while this pointer is empty.
  specialStats_ = TableLoader::Load<ShipSpecialStats>(shipSpecialStats);
}

int CharacterHealth::ShipLevel() const {
  return GameData::GetShipLevel();
}

void CharacterHealth::Start() {
  // Taken before anything here moves the ship; Respawn falls back on it when respawnPoint is not
  // set.
  startPosition_ = transform().Position();
  if (!HealthBarPoint) {
    if (engine::Transform* point = transform().Find("HealthBarPoint"))
      HealthBarPoint = &point->gameObject();
  }
  GameData* data = scene().FindObjectOfType<GameData>(true);
  engine::Canvas* canvas = data ? data->canvas.Get() : nullptr;
  const engine::Template* tmpl = TemplateResolver::Resolve(HpBar);
  if (canvas && tmpl) {
    if (engine::GameObject* copy = scene().Instantiate(*tmpl, &canvas->transform())) {
      bar_ = copy->GetComponent<HealthBar>();
      if (HealthBar* bar = bar_.Get()) {
        copy->SetActive(true);
        bar->level = ShipLevel();
        bar->Health = GetCharacterHp();
        bar->Init();
        engine::GameObject* point = HealthBarPoint.Get();
        bar->Anchor(point ? point : &gameObject());
        bar->SetTeamColor(0);
        bar->RemoveLootRow();
      } else {
        // A copy without a HealthBar is removed again, so no stray object stays on the canvas.
        // bar_ is then empty, which the methods using it test for.
        scene().Destroy(*copy);
      }
    }
  }
  SwithOffFireOnBoard();
  ShowExplosion(false);
  isNeedDrawFire = true;
  // Comes after the bar has been created, so the bar receives the full starting health as well.
  UpdateHpSlider(true);
}

void CharacterHealth::OnDestroy() {
  // The bar is a child of the canvas, not of the ship, so it has to be destroyed explicitly.
  if (HealthBar* bar = bar_.Get()) scene().Destroy(bar->gameObject());
}

HealthBar* CharacterHealth::hpBar() const {
  return bar_.Get();
}

void CharacterHealth::ShowBar(bool shown) {
  if (HealthBar* bar = bar_.Get(); bar && bar->gameObject().ActiveSelf() != shown)
    bar->gameObject().SetActive(shown);
}

void CharacterHealth::ShowExplosion(bool shown) {
  engine::GameObject* blast = explosionEffect.Get();
  if (!blast) return;
  blast->SetActive(shown);
  if (shown) {
    if (auto* effect = blast->GetComponentInChildren<engine::ParticleEffect>()) effect->Play();
  }
}

// ---------------------------------------------------------------------------------- health

void CharacterHealth::UpdateHpSlider(bool isMakeFull) {
  const int max = GetCharacterHp();
  if (isMakeFull) currentHp = static_cast<float>(max);
  if (HealthBar* bar = bar_.Get()) {
    // The maximum goes in before the value, because the bar's slider caps what it shows.
    bar->SetMaxHp(static_cast<float>(max));
    bar->SetHp(currentHp);
  }
}

void CharacterHealth::DrawFireOnBoard() {
  const float max = static_cast<float>(GetCharacterHp());
  // A maximum of zero counts as an empty share and avoids the division. At 50 of 100 the share is
  // 0.5 and only smoke shows; at 15 of 100 both effects run.
  const float share = max > 0.0f ? currentHp / max : 0.0f;
  SetPlaying(SmokeFx.Get(), isNeedDrawFire && share < kSmokeBelow);
  SetPlaying(BurnFx.Get(), isNeedDrawFire && share < kFireBelow);
}

void CharacterHealth::SwithOffFireOnBoard() {
  SetPlaying(SmokeFx.Get(), false);
  SetPlaying(BurnFx.Get(), false);
}

void CharacterHealth::Update() {
  // Other parts write maxHealth and currentHp directly (the shipyard, the crew): the bar follows.
  if (HealthBar* bar = bar_.Get(); bar && !sinking_) {
    const float max = static_cast<float>(GetCharacterHp());
    if (bar->MaxHp() != max) bar->SetMaxHp(max);
    bar->SetHp(currentHp);
  }
  Regeneration();
}

void CharacterHealth::Regeneration() {
  // Returning here also stops both timers, so time spent fighting or sinking does not count
  // towards the next tick.
  if (isAttak || sinking_ || !specialStats_) return;
  const float dt = runtime().Clock().DeltaTime();
  timeBetweenRegen += dt;
  // Kept in milliseconds to match regenAfterFightMs: a frame of 0.02 seconds adds 20.
  nonFigthTime += 1000.0f * dt;
  const int amount = specialStats_->regenValuePerSec + addedRepair;
  if (currentHp < static_cast<float>(GetCharacterHp()) &&
      StepTimer::Reached(timeBetweenRegen, kRegenTick) &&
      nonFigthTime > static_cast<float>(specialStats_->regenAfterFightMs) && amount > 0) {
    // Not clamped: the bar's slider caps what it shows.
    currentHp += static_cast<float>(amount);
    if (HealthBar* bar = bar_.Get()) bar->ShowRegenText(static_cast<float>(amount));
    DrawFireOnBoard();
    // Reset only when a tick is paid. At full health the time keeps building up, so the first
    // repair after damage need not wait for a whole tick.
    timeBetweenRegen = 0.0f;
  }
}

// Unlike Regeneration, this tests neither isAttak nor the time since the last fight. Both methods
// share timeBetweenRegen, so a tick paid by one restarts the wait of the other.
void CharacterHealth::FastRegen() {
  if (sinking_ || !specialStats_) return;
  const float dt = runtime().Clock().FixedDeltaTime();
  timeBetweenRegen += dt;
  nonFigthTime += 1000.0f * dt;
  if (currentHp < static_cast<float>(GetCharacterHp()) &&
      StepTimer::Reached(timeBetweenRegen, kFastRegenTick)) {
    currentHp += static_cast<float>(specialStats_->shipyardRegen);
    if (HealthBar* bar = bar_.Get())
      bar->ShowRegenText(static_cast<float>(specialStats_->shipyardRegen));
    DrawFireOnBoard();
    timeBetweenRegen = 0.0f;
  }
}

// ---------------------------------------------------------------------------------- damage

bool CharacterHealth::IsEvaded(int a) const {
  return static_cast<float>(a) / 100.0f <=
         evasionChance + addedEvasionChance + addedSpecialEvasionChance;
}

void CharacterHealth::TakeDamage(const ProjectileEnemy& projectileEnemy) {
  TakeDamage(static_cast<float>(projectileEnemy.damage), projectileEnemy.EnemyLevel,
             static_cast<int>(projectileEnemy.Type));
}

void CharacterHealth::TakeDamage(float damage, int level, int enemyType) {
  // Hits that land during the sinking find the ship already going down: they change nothing.
  if (sinking_) return;
  // One roll decides the whole hit. With chances of 0.1, 0.1 and 0.05 a roll of 20 is dodged and a
  // roll of 40 is not; a dodged hit leaves health and effects as they were.
  const int a = GameData::CachedRandom().Range(0, 100);
  HealthBar* bar = bar_.Get();
  if (IsEvaded(a)) {
    if (bar) bar->ShowEvasionText();
    return;
  }
  currentHp -= damage;
  DrawFireOnBoard();
  if (bar) {
    bar->UpdateHp(damage, false, 1.0f);
    bar->SetHp(currentHp);
  }
  if (currentHp > 0.0f) return;
  // Set before CharacterDie is raised, so damage dealt by a listener is already ignored and the
  // ship cannot sink twice.
  sinking_ = true;
  AnalyticsEvents::SendDeath(level, engine::EnumToName(static_cast<EnemyType>(enemyType)));
  if (GameData* data = scene().FindObjectOfType<GameData>(true)) data->SwithActiveGUI(true);
  CharacterDie.Raise();
  if (IsActiveAndEnabled()) StartRoutine(Sinking());
}

engine::Routine CharacterHealth::Sinking() {
  ShowExplosion(true);
  ShowBar(false);
  // Drops the targets collected so far, so the gunnery does not keep them through the wait.
  if (CharacterShooting* gunnery = GetComponent<CharacterShooting>())
    gunnery->enemiesInRange.clear();
  co_await engine::WaitForSeconds(timeAnimation);
  RewardWindow();
}

void CharacterHealth::RewardWindow() {
  Wallet* wallet = Wallet::Instance();
  const int barrels = wallet ? wallet->GetCount(Currency::Barrel) : 0;
  engine::GameObject* panel = RewardResurectUI.Get();
  // A missing wallet counts as no barrels. Without cargo to save, or without a panel to show, the
  // ship goes straight to Die.
  if (barrels <= 0 || !panel) {
    Die();
    return;
  }
  // sinking_ stays set while the offer is open; Resurrect or Die has to be called to clear it and
  // switch the ship back on.
  panel->SetActive(true);
  // It stops moving, shooting and regenerating, and stays where it sank.
  gameObject().SetActive(false);
}

// ---------------------------------------------------------------------------------- outcomes

void CharacterHealth::Resurrect() {
  currentHp = static_cast<float>(GetCharacterHp());
  sinking_ = false;
  gameObject().SetActive(true);
  // Passing false only sends the values to the bar, as currentHp was already filled above.
  UpdateHpSlider(false);
  ShowBar(true);
  ShowExplosion(false);
  SwithOffFireOnBoard();
}

void CharacterHealth::Die() {
  ShowExplosion(false);
  // Must run before Respawn, because the pile is placed at the ship's current position and Respawn
  // moves the ship home.
  LostLoot();
  Respawn();
  currentHp = static_cast<float>(GetCharacterHp());
  if (HealthBar* bar = bar_.Get()) bar->SetLevel(ShipLevel());
  GameData* data = scene().FindObjectOfType<GameData>(true);
  if (data) data->ShowInterADS(kDeathInterstitial);
  if (CharacterShooting* gunnery = GetComponent<CharacterShooting>()) gunnery->ResetTarget();
  sinking_ = false;
  // Needed when Die follows the revive offer, for which RewardWindow switched the ship off; after
  // a sinking with an empty hold it is still active.
  gameObject().SetActive(true);
}

void CharacterHealth::Respawn() {
  // Without a respawn point the ship goes back to where it started.
  engine::GameObject* home = respawnPoint.Get();
  transform().SetPosition(home ? home->transform().Position() : startPosition_);
  UpdateHpSlider(true);
  SwithOffFireOnBoard();
  ShowBar(true);
}

void CharacterHealth::LostLoot() {
  Wallet* wallet = Wallet::Instance();
  if (!wallet || !specialStats_) return;
  const int carried = wallet->GetCount(Currency::Barrel);
  // With 50 barrels and lostLootPersent at 30, lost is 15; the pile gets 7, as the integer
  // division drops the half, and all 50 leave the wallet.
  const int lost = engine::Mathf::RoundToInt(
      static_cast<float>(carried) * static_cast<float>(specialStats_->lostLootPersent) / 100.0f);
  if (lost == 0) return;  // a share that rounds to nothing keeps the whole cargo
  TakeLostedLoot::SpawnLostLoot(scene(), transform().Position(), lost / 2);
  wallet->Decrease(Currency::Barrel, carried, "death", true);
  // Called after the decrease, so the hold is checked against the reduced barrel count.
  if (Farming* hold = GetComponent<Farming>()) hold->CheckProperty();
}

}  // namespace game
