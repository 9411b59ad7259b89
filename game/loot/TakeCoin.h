#pragma once
// Loot: the gold chest. The ship sails into it: the lid opens, the gold goes to the wallet at
// once, one coin icon per share of it flies to the gold counter, and the chest disappears. The
// same chest serves for the coins a killed enemy drops (then it has no chest point). After the
// first few chests of a run a chest may offer an advert that multiplies its gold instead
// (RewardChestPanel); it pays out when that panel closes.
//
// Pay-out order once the coins have landed: OnCoinTaken(chest id), the pay-out's own finish (the
// burst and the "+gold" text), the chest point's restart, the chest's removal.

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/loot/ITakingItem.h"

namespace engine {
class GameObject;
}

namespace game {

class ChestConfig;
class ChestPoint;
class RewardChestPanel;

class TakeCoin : public ITakingItem {
 public:
  /// The shared chest table's name (assets/tables/<name>.json).
  std::string chestConfigName = "chest_config";
  /// The lid, turned about its local x axis by coverOpenCurve(t) * coverOpenAngle degrees.
  engine::Ref<engine::GameObject> cover;
  float coverOpenAngle = -110.0f;
  float coverOpenTime = 0.4f;
  engine::AnimationCurve coverOpenCurve;
  /// The multiplier panel while it is shown.
  engine::Ref<RewardChestPanel> rewardChestPanel;
  /// Coin flight: icon, where it starts (the chest when not set), control-point offsets in
  /// screen units, size factor and curve, time per coin, pause after the lid.
  engine::TemplateRef coinTemplate;
  engine::Ref<engine::GameObject> coinStartPoint;
  engine::AnimationCurve coinMoveCurve;
  engine::Vector2 coinBezierPivotMin{-250.0f, 150.0f};
  engine::Vector2 coinBezierPivotMax{250.0f, 400.0f};
  engine::Vector2 coinScaleMinMax{0.8f, 1.1f};
  engine::AnimationCurve coinScaleCurve;
  engine::Vector2 coinTimeMinMax{0.6f, 1.0f};
  float coinFlyDelay = 0.15f;
  /// Burst at the chest when the pay-out ends.
  engine::TemplateRef _GetFX;
  /// Gold before the island multiplier.
  int gold = 0;
  /// The point that spawned the chest; none for dropped coins.
  engine::Ref<ChestPoint> chestPoint;
  /// Set when the lid starts opening.
  bool isOpen = false;
  /// The reason the wallet records.
  std::string Reason = "pickup";

  /// Raised with the chest object's id when its pay-out ends.
  static inline engine::Event<int> OnCoinTaken;

  /// The shared chest table.
  ChestConfig& chestConfig();
  bool IsOpen() const { return isOpen; }
  /// round(island coin multiplier * gold), halves to even.
  int CommonAmount() const;
  /// round(island coin multiplier * gold * coinsMultiplier).
  int PremiumAmount();

  /// The ship touched the chest (`other` is the chest's collider).
  void TakingItem(engine::Collider& other) override;
  /// Pays `chest` out without the advert multiplier.
  void TakeCommonChest(TakeCoin& chest);
  /// Pays `chest` out with the advert multiplier.
  void TakePremiumChest(TakeCoin& chest);
  /// Opens the lid, then flies `count` gold and ends the pay-out; `callback` runs in between.
  void OpenCover(int count, std::function<void()> callback);
  /// Flies `count` gold to the counter and, once the last coin has landed, ends the pay-out
  /// (`callback` runs in between, see the order above).
  void CoinsFlyToUi(int count, std::function<void()> callback);

  void Fields(engine::FieldVisitor& v) override;
  /// A reused chest is closed and belongs to no point or panel yet.
  void ResetForReuse();

 private:
  void Finish(const std::function<void()>& callback);
  // The pay-out's last step: the burst and the ship's "+gold" text.
  void ShowPayout(int amount);

  std::shared_ptr<ChestConfig> config_;
};

}  // namespace game
