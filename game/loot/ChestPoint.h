#pragma once
// Loot: a chest point. It puts a gold chest in place and, once that chest has paid out, stores
// the moment under its stable id and counts its respawn period down on a floating label. The
// countdown is measured against the stored moment on the wall clock, so it runs on while the game
// is closed: a point whose period ran out while away has its chest back at its first step.
//
// Its id: `chestPointId` when set (points inside templates need one, since template copies get
// fresh object ids), else the object's id, which is stable for objects placed in a scene file.

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/loot/ChestType.h"

namespace engine {
class GameObject;
class Template;
class Text;
}  // namespace engine

namespace game {

class ProgressTimer;

class ChestPoint : public engine::Component {
 public:
  // ======================= settings =======================
  ChestType chestType = ChestType::ChestGold;
  /// The respawn period.
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  /// Base gold of the chests spawned here.
  int coin = 5;
  /// Template of the countdown label (a ProgressTimer), copied once under the main canvas.
  engine::TemplateRef Timer;
  /// Where the label floats (the point itself when not set).
  engine::Ref<engine::GameObject> UIAnchor;
  /// The stable timer id; 0 uses the object's id.
  int chestPointId = 0;

  // ======================= run-time state =======================
  /// The chest standing here, or none.
  engine::Ref<engine::GameObject> currentChest;
  /// The period in seconds.
  float startTotalSeconds = 0.0f;
  /// Seconds left until the respawn.
  float timer = 0.0f;
  /// The label's text element.
  engine::Ref<engine::Text> text;

  // ======================= operations =======================
  /// The key of the stored pay-out time.
  int PointId() const;
  /// Copies the label under the main canvas and pins it to UIAnchor.
  void SpawnTimer();
  /// The period, and what is left of it since the stored pay-out time.
  void RecalculateTimer();
  /// One physics step of the countdown (nothing while a chest stands here).
  void UpdateTimer(float deltaSeconds);
  /// Puts a chest here (gold and ads points both spawn GameData's chest).
  void Respawn();
  /// coin + trunc(coin * intimidation): the gold of a chest spawned at a point of `coin`.
  static int GoldFor(int coin, float intimidation);
  /// Creates `tmpl` here with GoldFor(coin, the academy's intimidation) gold.
  void SpawnChest(const engine::Template& tmpl);
  /// This point's chest has paid out: store now and restart the countdown.
  void OnFarmCurrentChest();
  /// The developer menu's reset: a waiting point respawns now.
  void ResetTimer();
  /// True while the label shows (no chest, counting down).
  bool IsWaiting() const { return waiting_; }
  /// The label (none without a template).
  ProgressTimer* TimerWidget() const;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void SetLabelShown(bool shown);
  void ShowCountdown();

  engine::Ref<ProgressTimer> widget_;
  bool waiting_ = false;
  int shownSecond_ = -1;
};

}  // namespace game
