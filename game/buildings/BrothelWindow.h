#pragma once
// The brothel's window: the gold waiting (bar and count), collecting it at face value or doubled
// after an advert, and the income and capacity levels bought with gold.

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/buildings/PressableLook.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class BuildingBrothel;

class BrothelWindow : public engine::Component {
 public:
  /// Raised after an income level was bought.
  static inline engine::Event<> OnIncomeUp;
  /// Raised after a capacity level was bought.
  static inline engine::Event<> OnCapacityUp;

  engine::Ref<engine::Text> incomeValueTxt;
  engine::Ref<engine::Text> capacityValueTxt;
  engine::Ref<engine::Text> capacityPriceTxt;
  engine::Ref<engine::Text> incomePriceTxt;
  engine::Ref<engine::Text> currentCoin;
  engine::Ref<engine::Slider> coinBar;
  engine::Ref<engine::Button> IncomeBtn;
  engine::Ref<engine::Button> CapacityBtn;
  engine::Ref<engine::Button> RewardADSCollect;
  engine::Ref<engine::Button> collectButton;
  engine::Ref<engine::Button> closeButton;
  /// Shown while no advert is available; `moveImage` while one is.
  engine::Ref<engine::GameObject> loadingIndicator;
  engine::Ref<engine::GameObject> moveImage;
  /// The advert-loading hint.
  engine::Ref<engine::GameObject> adLoadingText;
  /// Seconds since the last refresh.
  float timer = 0.0f;
  /// No advert was available at the last check.
  bool isNotADS = true;
  static constexpr float maxPercentConst = 100.0f;
  static constexpr const char* kPlacement = "ad_rewarded_brothel_claim_multiplier";

  void UpgradeIncome();
  void UpgradeCapasity();
  void Collect();
  void WatchForDoubleCoin();
  void AnimationTextNotADS();
  void ClosePopupWindow();
  void UpdateUI();
  void CheckAvailibleADS(bool isActive);

  /// `value` rounded to one decimal, without a trailing ".0".
  static std::string OneDecimal(float value);

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  BuildingBrothel* Brothel() const;
  void UpdateCoins();

  engine::Subscription upgraded_;
  PressableLook incomeLook_;
  PressableLook capacityLook_;
  PressableLook adLook_;
};

}  // namespace game
