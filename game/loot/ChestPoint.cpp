/*
 * Runs a cycle of chest, pay-out and countdown. Start creates the label and works out the time
 * left from the stored pay-out; each fixed step then counts down until Respawn puts a chest in
 * place, and the countdown rests while currentChest is set. OnFarmCurrentChest stores the new
 * pay-out time and begins the next period.
 */
#include "game/loot/ChestPoint.h"

#include "engine/content/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/loot/LootScene.h"
#include "game/loot/TakeCoin.h"
#include "game/ui/ProgressTimer.h"
#include "game/ui/TemplateResolver.h"

namespace game {

void ChestPoint::Fields(engine::FieldVisitor& v) {
  v.Field("chestType", chestType);
  v.Field("hours", hours);
  v.Field("minutes", minutes);
  v.Field("seconds", seconds);
  v.Field("coin", coin);
  v.Field("Timer", Timer);
  v.Field("UIAnchor", UIAnchor);
  v.Field("chestPointId", chestPointId);
}

ProgressTimer* ChestPoint::TimerWidget() const {
  return widget_.Get();
}

// Pay-out times are stored under this id, so changing chestPointId on an existing point makes it
// lose sight of its stored time.
int ChestPoint::PointId() const {
  return chestPointId != 0 ? chestPointId : gameObject().GetInstanceID();
}

// ---------------------------------------------------------------------------------- lifecycle

void ChestPoint::Start() {
  SpawnTimer();
  RecalculateTimer();
}

void ChestPoint::FixedUpdate() {
  UpdateTimer(runtime().Clock().FixedDeltaTime());
}

// The stored time is compared with the device clock again on return, so time spent in the
// background counts towards the respawn.
void ChestPoint::OnApplicationPause(bool paused) {
  if (!paused) RecalculateTimer();
}

// The label sits under the main canvas and not under this point, so it has to be destroyed
// separately.
void ChestPoint::OnDestroy() {
  if (ProgressTimer* widget = widget_.Get()) scene().Destroy(widget->gameObject());
}

// ---------------------------------------------------------------------------------- timer

void ChestPoint::SpawnTimer() {
  const engine::Template* tmpl = TemplateResolver::Resolve(Timer);
  engine::Transform* canvas = LootScene::MainCanvas(scene());
  if (!tmpl || !canvas || widget_) return;
  engine::GameObject* copy = scene().Instantiate(*tmpl, canvas);
  if (!copy) return;
  widget_ = copy->GetComponent<ProgressTimer>();
  if (ProgressTimer* widget = widget_.Get()) {
    widget->SetRewardVisible(false);
    engine::GameObject* anchor = UIAnchor.Get();
    widget->Anchor(anchor ? anchor : &gameObject());
    text = widget->text;
  }
  SetLabelShown(true);
}

void ChestPoint::RecalculateTimer() {
  startTotalSeconds = static_cast<float>(hours * 3600 + minutes * 60 + seconds);
  // A point that never paid out reads the earliest time: its period is long over.
  const engine::DateTime paid = GameData::GetTime(PointId());
  // A period of 1 h 30 min is 5400 s; paid out 20 minutes ago, it leaves timer at 4200. A period
  // that is already over gives a negative timer, and the next step without a chest respawns at
  // once.
  const engine::DateTime due = paid + engine::TimeSpan::FromSeconds(startTotalSeconds);
  timer = static_cast<float>((due - runtime().Device().Now()).TotalSeconds());
}

void ChestPoint::UpdateTimer(float deltaSeconds) {
  if (currentChest) return;
  timer -= deltaSeconds;
  ShowCountdown();
  // If Respawn could not create a chest, currentChest stays empty and the next step tries again,
  // since timer starts from 0 and drops below it.
  if (timer <= 0.0f) {
    Respawn();
    SetLabelShown(false);
    timer = 0.0f;
  }
}

void ChestPoint::ShowCountdown() {
  ProgressTimer* widget = widget_.Get();
  if (!widget) return;
  // The label changes once a second; rebuilding its text every step would only churn.
  const int whole = engine::Mathf::FloorToInt(timer);
  // An empty label is filled even when the second has not changed.
  if (whole == shownSecond_ && !widget->Text().empty()) return;
  shownSecond_ = whole;
  widget->SetText(Utils::GetTimeString(timer));
}

// The waiting state is recorded even without a label, because ResetTimer relies on it.
void ChestPoint::SetLabelShown(bool shown) {
  waiting_ = shown;
  if (ProgressTimer* widget = widget_.Get(); widget && widget->gameObject().ActiveSelf() != shown)
    widget->gameObject().SetActive(shown);
}

// ---------------------------------------------------------------------------------- chests

void ChestPoint::Respawn() {
  if (chestType != ChestType::ChestGold && chestType != ChestType::ChestAds) return;
  GameData* data = LootScene::Data(scene());
  if (!data) return;
  if (const engine::Template* tmpl = TemplateResolver::Resolve(data->chest)) SpawnChest(*tmpl);
}

// A coin of 5 with intimidation 0.5 gives 5 + trunc(2.5) = 7; the fraction is dropped.
int ChestPoint::GoldFor(int coin, float intimidation) {
  return coin + engine::Mathf::TruncToInt(static_cast<float>(coin) * intimidation);
}

void ChestPoint::SpawnChest(const engine::Template& tmpl) {
  engine::GameObject* chest =
      scene().Instantiate(tmpl, transform().Position(), transform().Rotation());
  if (!chest) return;
  GameData* data = LootScene::Data(scene());
  const float intimidation = data ? data->LootIncreaseFactor() : 0.0f;
  if (TakeCoin* coins = chest->GetComponent<TakeCoin>()) {
    coins->chestPoint = this;
    coins->gold = GoldFor(coin, intimidation);
  }
  // Setting this is what stops the countdown in UpdateTimer.
  currentChest = chest;
}

void ChestPoint::OnFarmCurrentChest() {
  GameData::SetTime(PointId(), runtime().Device().Now());
  SetLabelShown(true);
  timer = startTotalSeconds;
  // No countdown second equals -1 here, so the label is rewritten on the next counted step.
  shownSecond_ = -1;
}

// Hiding the label also clears waiting_, so a second call does nothing until the next pay-out.
void ChestPoint::ResetTimer() {
  if (!waiting_) return;
  Respawn();
  SetLabelShown(false);
}

}  // namespace game
