#pragma once
// One currency counter of the top panel: an icon, the count and (for barrels) the hold's
// capacity. Game logic never writes the count: it changes the wallet and raises the top panel's
// events, and the counter follows.
//
//  - When enabled it listens to the five TopPanel events and to Wallet.OnUpdateUi, and refreshes:
//    the displayed value becomes the wallet balance (and the barrel maximum the hold capacity).
//  - The displayed value may run behind the wallet on purpose: a collection is credited at once
//    while its flying icons tick the counter up one landing at a time.
//  - Bounces: adding or finalising scales the icon 0.7 / 1.1 / 1 (0.2 s, 0.2 s, 0.1 s); removing
//    1.3 / 0.9 / 1. A new bounce kills the running one.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/core/Currency.h"

namespace engine {
class Image;
class Scene;
class Text;
class Transform;
}  // namespace engine

namespace game {

class SoundRandomizer;

class CurrencyUI : public engine::Component {
 public:
  /// One step of a bounce: the scale reached and the seconds it takes.
  struct BounceStep {
    float scale;
    float seconds;
  };
  /// The bounce of an added item or a finalise.
  static constexpr BounceStep kGrowBounce[3] = {{0.7f, 0.2f}, {1.1f, 0.2f}, {1.0f, 0.1f}};
  /// The bounce of a removed item.
  static constexpr BounceStep kShrinkBounce[3] = {{1.3f, 0.2f}, {0.9f, 0.2f}, {1.0f, 0.1f}};

  /// The currency counted.
  Currency currency = Currency::None;
  /// The icon; its transform is also where flying icons land (TopPanel.GetIconTransform).
  engine::Ref<engine::Image> icon;
  /// The count label.
  engine::Ref<engine::Text> countText;
  /// The maximum label ("/30"), optional; the barrel counter shows the hold capacity in it.
  engine::Ref<engine::Text> maxText;
  /// Played once per added item (at most once a frame).
  engine::Ref<SoundRandomizer> sound;

  // --- the value shown ---
  /// The displayed value; taken from the wallet on the first read while unset.
  int DisplayedValue();
  /// Sets the displayed value (shown at the next finalise or tick).
  void SetDisplayedValue(int value) { displayed_ = value; }
  /// True once the displayed value has been set or read.
  bool HasDisplayedValue() const { return displayed_.has_value(); }
  /// The maximum last shown, or nullopt when none was.
  std::optional<int> MaxCount() const { return maxCount_; }
  /// Shows `value` as the maximum ("/value").
  void SetMaxCount(int value);

  // --- what the events do ---
  /// Displayed value := wallet balance and shown; for barrels the maximum := hold capacity.
  void Refresh();
  /// Shows the displayed value and bounces the icon.
  void Finalize();
  /// Displayed value + 1, shown, grow bounce, sound.
  void AddOneItem();
  /// Displayed value - 1, shown, shrink bounce.
  void RemoveOneItem();

  /// The icon's transform, or nullptr without an icon.
  engine::Transform* IconTransform() const;
  /// The running bounce (inactive when none runs).
  engine::Tween Bounce() const { return bounce_; }

  /// The wallet balance of `currency` (from the store when the scene has no wallet yet).
  static int WalletCount(Currency currency);
  /// The player ship's hold capacity (its cargo hold's HoldSize), or nullopt without a ship.
  static std::optional<int> ShipHoldCapacity(engine::Scene& scene);

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowValue();
  void PlayBounce(const BounceStep (&steps)[3]);
  void PlaySound();

  std::optional<int> displayed_;
  std::optional<int> maxCount_;
  engine::Tween bounce_;
  const BounceStep* bounceKind_ = nullptr;
  int64_t bounceFrame_ = -1;
  int64_t soundFrame_ = -1;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace game
