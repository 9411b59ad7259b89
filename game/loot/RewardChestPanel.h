#pragma once
// Loot: the chest's advert offer. It shows the chest's common gold and, while an advert is ready,
// the multiplied gold with the take button; the close button appears after a short real-time
// delay. A watched advert pays the multiplied gold; closing or skipping pays the common gold.
// Either way the chest pays exactly once and the panel goes.

#include <string_view>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class TakeCoin;

class RewardChestPanel : public engine::Component {
 public:
  /// The chest this panel pays out (set by the chest).
  engine::Ref<TakeCoin> takeCoin;
  /// "+ common gold" and "+ multiplied gold".
  engine::Ref<engine::Text> currentGold;
  engine::Ref<engine::Text> adsGold;
  /// The close button's object (a Button on it or below), shown after the delay.
  engine::Ref<engine::GameObject> closeButton;
  /// Shown while no advert is ready.
  engine::Ref<engine::GameObject> loadingIndicator;
  /// The advert button.
  engine::Ref<engine::Button> takeButton;
  /// Shown with the advert offer.
  engine::Ref<engine::GameObject> coinImage;
  engine::Ref<engine::GameObject> moveImage;
  /// Real milliseconds before the close button appears.
  float timeAppearanceCloseButtonMs = 1500.0f;
  /// Localised labels: the header, the two buttons and the loading look.
  engine::Ref<engine::Text> header;
  engine::Ref<engine::Text> takeLabel;
  engine::Ref<engine::Text> closeLabel;
  engine::Ref<engine::Text> loadingLabel;

  static constexpr std::string_view kPlacement = "ad_rewarded_chest_multiplier";

  /// An advert for the offer is ready.
  bool isAdsReady() const;
  /// The take button: ask for the advert.
  void TakePremiumChest();
  /// The advert was watched: pay the multiplied gold and go.
  void TakeMultiChest();
  /// The close button, or a skipped advert: pay the common gold and go.
  void Close();
  /// Shows the advert offer while `isActive`, the loading look otherwise.
  void CheckAvailibleADS(bool isActive);
  /// The close button can be pressed.
  bool IsCloseShown() const;

  void Fields(engine::FieldVisitor& v) override;
  /// A reused panel belongs to no chest, has paid nothing and waits for its close delay again.
  void ResetForReuse();
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  engine::Button* CloseButtonOf() const;
  void SetCloseShown(bool shown);

  engine::EventToken takeToken_;
  engine::EventToken closeToken_;
  float closeDelayLeft_ = 0.0f;
  bool paid_ = false;
};

}  // namespace game
