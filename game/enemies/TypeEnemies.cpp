/*
 * Cycles a spawn point between a living enemy and a timed wait. Die stores the death time and
 * refills timer; once currentEnemy is empty, FixedUpdate counts timer down, shows the countdown
 * and calls Respawn at zero. RecalculateTimer rebuilds timer from the stored time and the device
 * clock at start, on resume, after a skip and after an academy upgrade, so the step-by-step count
 * is only a running copy. TemplateInfo describes the enemy from the live one, a remembered copy or
 * a throwaway probe.
 */
#include "game/enemies/TypeEnemies.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/buildings/BuildingAcademy.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/enemies/Enemies.h"
#include "game/enemies/Movement.h"
#include "game/publisher/Vorlane.h"
#include "game/ui/ProgressTimer.h"
#include "game/ui/TemplateResolver.h"

namespace game {

void TypeEnemies::Fields(engine::FieldVisitor& v) {
  v.Field("isBoss", isBoss);
  v.Field("isTimerAdSkippable", isTimerAdSkippable);
  v.Field("Enemy", Enemy);
  v.Field("placeholder", placeholder);
  v.Field("skipTimerDelay", skipTimerDelay);
  v.Field("seconds", seconds);
  v.Field("minutes", minutes);
  v.Field("hours", hours);
  v.Field("UIAnchor", UIAnchor);
  v.Field("Timer", Timer);
  v.Field("LootVisual", LootVisual);
  v.Field("Barrels", Barrels);
  v.Field("Coins", Coins);
  v.Field("BlackMark", BlackMark);
  v.Field("nameEnemy", nameEnemy);
  v.Field("colorName", colorName);
  v.Field("isBold", isBold);
  v.Field("spawnPointId", spawnPointId);
}

int TypeEnemies::SpawnId() const {
  return spawnPointId != 0 ? spawnPointId : gameObject().GetInstanceID();
}

// ---------------------------------------------------------------------------------- lifecycle

void TypeEnemies::Awake() {
  academySubscription_ =
      engine::Subscription(BuildingAcademy::UpgradeBuffs, [this] { RecalculateTimer(); });
}

void TypeEnemies::OnEnable() {
  // Start and RecalculateTimer read data_, so it has to be found before they run; without it no
  // widget is made and no reduction applies.
  data_ = scene().FindObjectOfType<GameData>(true);
  // Any spawn point's skip makes every spawn point recompute: the skip moved one stored time.
  if (GameData* data = data_.Get())
    skippedToken_ = data->OnTimeSkipped.Subscribe([this](int) { RecalculateTimer(); });
}

void TypeEnemies::OnDisable() {
  if (GameData* data = data_.Get()) data->OnTimeSkipped.Unsubscribe(skippedToken_);
  skippedToken_ = {};
}

void TypeEnemies::Start() {
  GameData* data = data_.Get();
  engine::Canvas* canvas = data ? data->canvas.Get() : nullptr;
  const engine::Template* tmpl = TemplateResolver::Resolve(Timer);
  if (canvas && tmpl) {
    if (engine::GameObject* copy = scene().Instantiate(*tmpl, &canvas->transform())) {
      widget_ = copy->GetComponent<ProgressTimer>();
      if (ProgressTimer* widget = widget_.Get()) {
        text = widget->text;
        engine::GameObject* anchor = UIAnchor.Get();
        widget->Anchor(anchor ? anchor : &gameObject());
      }
      copy->SetActive(false);
    }
  }
  SetWidgetShown(false);
  // Hidden at first: waiting_ was just cleared, so CanSkipTimerNow is false here.
  if (ProgressTimer* widget = widget_.Get()) widget->SetRewardVisible(CanSkipTimerNow());
  SetPlaceholderShown(false);
  RecalculateTimer();
}

void TypeEnemies::OnApplicationPause(bool paused) {
  // Reads the wait afresh from the device clock, so time spent in the background counts towards
  // the respawn.
  if (!paused) RecalculateTimer();
}

// ---------------------------------------------------------------------------------- timer

void TypeEnemies::RecalculateTimer() {
  // Summed in double: hours of INT_MAX would overflow an int. A negative delay means none, and
  // none is longer than a year (the store's clock arithmetic stays far from its limits).
  constexpr double kMaxDelaySeconds = 366.0 * 24.0 * 3600.0;
  const double delay = static_cast<double>(hours) * 3600.0 + static_cast<double>(minutes) * 60.0 +
                       static_cast<double>(seconds);
  const float base = static_cast<float>(std::clamp(delay, 0.0, kMaxDelaySeconds));
  GameData* data = data_.Get();
  const float reduce = data ? data->EnemySpawnChanceReduce() : 0.0f;
  // A reduction of 0.2 turns a 600 s delay into 480 s.
  startTotalSeconds = base - reduce * base;
  // A spawn point that never recorded a death reads the earliest time: far in the past.
  const engine::DateTime died = GameData::GetTime(SpawnId());
  const engine::DateTime now = runtime().Device().Now();
  // A death at 12:00:00 with 480 s to wait is due at 12:08:00; at 12:03:00 timer becomes 300. A
  // due time already past gives a negative timer, and the next waiting step respawns.
  const engine::DateTime due = died + engine::TimeSpan::FromSeconds(startTotalSeconds);
  // Never longer than the configured period, whatever the stored time says.
  timer = std::min(static_cast<float>((due - now).TotalSeconds()), startTotalSeconds);
}

bool TypeEnemies::IsWaiting() const {
  return waiting_;
}

bool TypeEnemies::CanSkipTimerNow() const {
  // The difference is the time already waited: of 600 s with 560 left, 40 have passed, enough for
  // a skipTimerDelay of 30 but not of 40.
  return isTimerAdSkippable && waiting_ && startTotalSeconds - timer > skipTimerDelay;
}

ProgressTimer* TypeEnemies::TimerWidget() const {
  return widget_.Get();
}

std::string TypeEnemies::currentTimer() const {
  const ProgressTimer* widget = widget_.Get();
  return widget ? widget->Text() : std::string();
}

void TypeEnemies::SetWidgetShown(bool shown) {
  // Set even without a widget, so the wait and IsWaiting work when no countdown could be created.
  waiting_ = shown;
  if (ProgressTimer* widget = widget_.Get(); widget && widget->gameObject().ActiveSelf() != shown)
    widget->gameObject().SetActive(shown);
}

void TypeEnemies::SetPlaceholderShown(bool shown) {
  if (engine::GameObject* zone = placeholder.Get(); zone && zone->ActiveSelf() != shown)
    zone->SetActive(shown);
}

void TypeEnemies::FixedUpdate() {
  // The object can still get steps after Respawn gave up, and in the nested spawn point case it is
  // not destroyed at all.
  if (removing_) return;
  if (currentEnemy) {
    SetWidgetShown(false);
    return;
  }
  // Must come before CanSkipTimerNow, which reads the waiting_ flag set here.
  SetWidgetShown(true);
  SetPlaceholderShown(isTimerAdSkippable);
  ProgressTimer* widget = widget_.Get();
  if (widget) widget->SetRewardVisible(CanSkipTimerNow());
  timer -= runtime().Clock().FixedDeltaTime();
  ShowCountdown();
  if (timer <= 0.0f) {
    Respawn();
    SetWidgetShown(false);
    SetPlaceholderShown(false);
  }
}

void TypeEnemies::ShowCountdown() {
  ProgressTimer* widget = widget_.Get();
  if (!widget) return;
  // The label changes once a second; rebuilding its text every step would only churn.
  const int whole = engine::Mathf::FloorToInt(timer);
  // 59.9 and 59.1 both floor to 59 and keep the label; the empty check forces the first text in
  // even if the second matches.
  if (whole == shownSecond_ && !widget->Text().empty()) return;
  shownSecond_ = whole;
  widget->SetText(Utils::GetTimeString(timer));
}

// ---------------------------------------------------------------------------------- spawning

void TypeEnemies::Respawn() {
  const engine::Template* tmpl = TemplateResolver::Resolve(Enemy);
  if (!tmpl) {
    removing_ = true;
    // The widget hangs under the canvas, not under this object, so it has to be destroyed
    // separately.
    if (ProgressTimer* widget = widget_.Get()) scene().Destroy(widget->gameObject());
    scene().Destroy(gameObject());
    return;
  }
  engine::GameObject* enemy =
      scene().Instantiate(*tmpl, transform().Position(), transform().Rotation());
  // When reached from the countdown, timer stays at or below zero, so the next step tries again.
  if (!enemy) return;
  // A spawn point whose enemy holds a spawn point (itself, or one spawning it back) would
  // multiply every frame without end: the copy goes and this spawn point stops.
  if (enemy->GetComponentInChildren<TypeEnemies>(true)) {
    engine::Log::Error("TypeEnemies: the enemy \"" + Enemy.name + "\" of spawn point " +
                       std::to_string(SpawnId()) + " holds a spawn point itself; not spawned");
    scene().Destroy(*enemy);
    removing_ = true;
    if (ProgressTimer* widget = widget_.Get()) scene().Destroy(widget->gameObject());
    return;
  }
  currentEnemy = enemy;
  if (Enemies* core = enemy->GetComponentInChildren<Enemies>(true)) {
    core->typeEnemies = this;
    Remember(*core);
  }
  // A path on the spawn point itself is aimed at the new copy, since its old target was the
  // previous enemy.
  if (Movement* path = GetComponent<Movement>()) path->target = enemy;
}

void TypeEnemies::ResetTimer() {
  // Respawning outside a wait would put a second enemy beside the living one.
  if (!waiting_) return;
  Respawn();
  SetWidgetShown(false);
  SetPlaceholderShown(false);
}

void TypeEnemies::Die() {
  GameData::SetTime(SpawnId(), runtime().Device().Now());
  timer = startTotalSeconds;
  shownSecond_ = -1;
}

// ---------------------------------------------------------------------------------- rewards

int TypeEnemies::GetCoinsActualCount() {
  GameData* data = data_ ? data_.Get() : scene().FindObjectOfType<GameData>(true);
  const float factor = data ? data->LootIncreaseFactor() : 0.0f;
  // With 15 Coins and a factor of 0.25 the bonus is 3.75, cut to 3, so 18 in all.
  return Coins + engine::Mathf::TruncToInt(factor * static_cast<float>(Coins));
}

void TypeEnemies::Remember(const Enemies& enemy) {
  info_.type = enemy.typeEnemy;
  info_.level = enemy.level;
  info_.icon = enemy.iconUI;
  info_.known = true;
}

const TypeEnemies::EnemyInfo& TypeEnemies::TemplateInfo() {
  // A live enemy is read afresh on each call, so a changed level or icon shows up; info_ keeps the
  // last reading for after it is gone.
  if (engine::GameObject* live = currentEnemy.Get()) {
    if (const Enemies* core = live->GetComponentInChildren<Enemies>(true)) Remember(*core);
  }
  if (info_.known) return info_;
  // Not spawned in this run yet (a wait that began before a restart): build the template under
  // an inactive holder, where no component wakes, read it, and let it go.
  if (const engine::Template* tmpl = TemplateResolver::Resolve(Enemy)) {
    engine::GameObject& holder = scene().CreateObject("EnemyProbe", nullptr, false);
    if (engine::GameObject* probe = scene().Instantiate(*tmpl, &holder.transform())) {
      if (const Enemies* core = probe->GetComponentInChildren<Enemies>(true)) Remember(*core);
    }
    // Takes the probe with it; when no Enemies was found, known stays false and the next call
    // probes again.
    scene().Destroy(holder);
  }
  return info_;
}

std::string TypeEnemies::GetActualNameEnemy() {
  std::string suffix = nameEnemy;
  if (suffix.empty()) {
    suffix = std::string(engine::EnumToName(TemplateInfo().type));
    // The cast to unsigned char matters: tolower is undefined for negative values other than EOF.
    for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return Vorlane::getLocalizedString("enemy_name_" + suffix);
}

}  // namespace game
