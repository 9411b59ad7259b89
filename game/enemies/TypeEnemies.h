#pragma once
// Enemies: a spawn point. It creates its enemy, stores the moment of its death under a stable id
// and brings it back once the respawn delay (shortened by the academy's spawn-reduce buff) has
// passed since then, so the wait survives restarts. While waiting it shows a floating countdown
// and, when skippable, a zone (EnemyPlaceholder) that offers a 30-minute skip for an advert.
//
// Its id: `spawnPointId` when set (spawn points inside templates need one, since template copies
// get fresh object ids), else the object's id, which is stable for objects placed in a scene file.

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/enemies/EnemyType.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class GameData;
class Movement;
class ProgressTimer;

class TypeEnemies : public engine::Component {
 public:
  // ======================= settings =======================
  /// A boss: marker on screen, mission camera target.
  bool isBoss = false;
  /// The wait may be shortened by an advert.
  bool isTimerAdSkippable = false;
  /// What to create; none makes the spawn point remove itself at its first respawn.
  engine::TemplateRef Enemy;
  /// The skip zone (an EnemyPlaceholder), shown while waiting when skippable.
  engine::Ref<engine::GameObject> placeholder;
  /// Seconds after a death before the advert skip is offered.
  float skipTimerDelay = 0.0f;
  /// The respawn delay.
  int seconds = 0;
  int minutes = 0;
  int hours = 0;
  /// Where the countdown floats (the spawn point itself when not set).
  engine::Ref<engine::GameObject> UIAnchor;
  /// Template of the floating countdown (a ProgressTimer).
  engine::TemplateRef Timer;
  /// Model of the dropped barrels.
  engine::TemplateRef LootVisual;
  /// Rewards of one kill.
  int Barrels = 1;
  int Coins = 0;
  int BlackMark = 0;
  /// Name key suffix ("enemy_name_" + it); empty uses the kind's name and hides the bar's name.
  std::string nameEnemy;
  /// Look of the name on the bar.
  engine::Color colorName = engine::Color::White();
  bool isBold = false;
  /// The stable timer id; 0 uses the object's id.
  int spawnPointId = 0;

  // ======================= run-time state =======================
  /// The living enemy, or none.
  engine::Ref<engine::GameObject> currentEnemy;
  /// The respawn delay after the academy's reduction, seconds.
  float startTotalSeconds = 0.0f;
  /// Seconds left until the respawn.
  float timer = 0.0f;
  /// The countdown widget's label.
  engine::Ref<engine::Text> text;

  // ======================= operations =======================
  /// The key of the stored death time.
  int SpawnId() const;
  /// Coins + trunc(GameData.LootIncreaseFactor * Coins).
  int GetCoinsActualCount();
  int GetBarrelsActualCount() const { return Barrels; }
  int GetOriginCointCount() const { return Coins; }
  int GetOriginBlackMarkCount() const { return BlackMark; }
  /// The localised "enemy_name_" + nameEnemy, or + the enemy template's kind in lower case.
  std::string GetActualNameEnemy();
  /// The countdown widget's current text.
  std::string currentTimer() const;
  float SkipTimerDelay() const { return skipTimerDelay; }
  /// Skippable, the widget is shown, and more than skipTimerDelay seconds were waited.
  bool CanSkipTimerNow() const;
  /// startTotalSeconds from the delay and the academy's reduction; timer from the stored death.
  void RecalculateTimer();
  /// Creates the enemy (or removes the spawn point without a template).
  void Respawn();
  /// The developer menu's reset: respawn now if waiting.
  void ResetTimer();
  /// The enemy died: store now as the death time and restart the countdown.
  void Die();

  /// The countdown widget (none before creation or without a template).
  ProgressTimer* TimerWidget() const;
  /// True while the countdown widget is shown.
  bool IsWaiting() const;
  /// The kind, level and picture of the enemy template (from the living enemy or a probe).
  struct EnemyInfo {
    EnemyType type = EnemyType::EnemyShip;
    int level = 1;
    std::string icon;
    bool known = false;
  };
  const EnemyInfo& TemplateInfo();

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  void SetWidgetShown(bool shown);
  void SetPlaceholderShown(bool shown);
  void Remember(const class Enemies& enemy);
  void ShowCountdown();

  engine::Ref<ProgressTimer> widget_;
  engine::Ref<GameData> data_;
  engine::EventToken skippedToken_;
  engine::Subscription academySubscription_;
  EnemyInfo info_;
  int shownSecond_ = -1;
  bool waiting_ = false;
  bool removing_ = false;
};

}  // namespace game
