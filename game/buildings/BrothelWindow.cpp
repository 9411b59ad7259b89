/*
 * Runs the brothel window: two upgrades paid in gold, a plain collect and a double collect for
 * watching an advert. OnEnable redraws everything and listens for brothel upgrades until
 * OnDisable. While the window runs, FixedUpdate refreshes the coin bar and the advert state about
 * once a second. The advert check stores its result in isNotADS, which later decides whether a
 * press on the advert button starts an advert or only shows a hint. Levels are kept in GameData;
 * figures and prices come from the building.
 */
#include "game/buildings/BrothelWindow.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsWrap.h"
#include "game/buildings/BuildingBrothel.h"
#include "game/core/GameData.h"
#include "game/core/Wallet.h"
#include "game/publisher/Vorlane.h"

namespace game {

void BrothelWindow::Fields(engine::FieldVisitor& v) {
  v.Field("incomeValueTxt", incomeValueTxt);
  v.Field("capacityValueTxt", capacityValueTxt);
  v.Field("capacityPriceTxt", capacityPriceTxt);
  v.Field("incomePriceTxt", incomePriceTxt);
  v.Field("currentCoin", currentCoin);
  v.Field("coinBar", coinBar);
  v.Field("IncomeBtn", IncomeBtn);
  v.Field("CapacityBtn", CapacityBtn);
  v.Field("RewardADSCollect", RewardADSCollect);
  v.Field("collectButton", collectButton);
  v.Field("closeButton", closeButton);
  v.Field("loadingIndicator", loadingIndicator);
  v.Field("moveImage", moveImage);
  v.Field("adLoadingText", adLoadingText);
}

namespace {

// Rounds to one decimal so that an increase can be worked out from the figure the player sees.
float Rounded(float value) {
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * 10.0) / 10.0);
}

}  // namespace

std::string BrothelWindow::OneDecimal(float value) {
  const double rounded = std::nearbyint(static_cast<double>(value) * 10.0) / 10.0;
  char buffer[32];
  if (rounded == std::trunc(rounded))
    std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
  else
    std::snprintf(buffer, sizeof buffer, "%.1f", rounded);
  return buffer;
}

// Prefers the brothel object registered in GameData and searches the scene only without one. The
// result may be null in both cases.
BuildingBrothel* BrothelWindow::Brothel() const {
  GameData* data = GameData::Instance();
  engine::GameObject* object = data ? data->brothel.Get() : nullptr;
  if (object) return object->GetComponent<BuildingBrothel>();
  return scene().FindObjectOfType<BuildingBrothel>(true);
}

void BrothelWindow::Awake() {
  if (engine::Button* b = IncomeBtn.Get()) b->AddListener([this] { UpgradeIncome(); });
  if (engine::Button* b = CapacityBtn.Get()) b->AddListener([this] { UpgradeCapasity(); });
  if (engine::Button* b = collectButton.Get()) b->AddListener([this] { Collect(); });
  if (engine::Button* b = RewardADSCollect.Get()) b->AddListener([this] { WatchForDoubleCoin(); });
  if (engine::Button* b = closeButton.Get()) b->AddListener([this] { ClosePopupWindow(); });
}

void BrothelWindow::OnEnable() {
  // The event covers buildings of other types too, so the type is checked before redrawing.
  upgraded_ = engine::Subscription(BuildingBase::OnBuildingUpgrade, [this](BuildingType type) {
    if (type == BuildingType::Brothel) UpdateUI();
  });
  // Sent each time the window is enabled, whether or not an advert is available.
  AnalyticsWrap::SendRewardedOfferEvent(kPlacement);
  UpdateUI();
}

void BrothelWindow::OnDisable() {
  upgraded_.Reset();
}

void BrothelWindow::FixedUpdate() {
  timer += runtime().Clock().FixedDeltaTime();
  if (timer < 1.0f) return;
  // Starts again from zero and drops any surplus, so the interval is at least one second and not
  // an exact beat.
  timer = 0.0f;
  CheckAvailibleADS(Vorlane::isRewardedAvailable(kPlacement));
  UpdateCoins();
}

void BrothelWindow::UpdateCoins() {
  const BuildingBrothel* brothel = Brothel();
  if (!brothel) return;
  const int waiting = brothel->CurrentGoldCoun();
  if (engine::Slider* bar = coinBar.Get()) {
    bar->SetMinValue(0.0f);
    // The lower bound of 1 keeps the slider's range from collapsing when the capacity is zero.
    bar->SetMaxValue(std::max(1.0f, brothel->Capacity()));
    bar->SetValueWithoutNotify(static_cast<float>(waiting));
  }
  if (engine::Text* t = currentCoin.Get()) t->SetText(std::to_string(waiting));
}

void BrothelWindow::UpdateUI() {
  const BuildingBrothel* brothel = Brothel();
  if (!brothel) return;
  UpdateCoins();
  auto set = [](const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->SetText(text);
  };
  const bool incomeLast = GameData::BrothelIncomeLevel() >= brothel->IncomeLastLevel();
  if (incomeLast) {
    set(incomePriceTxt, Vorlane::getLocalizedString("brothel_ui_popup_max_level"));
    set(incomeValueTxt, OneDecimal(brothel->Income()));
  } else {
    // The increase is taken from the rounded figure so that the two printed numbers add up. With
    // 1.16 now and 1.54 next it shows 1.2 (+0.3), which makes 1.5; the raw difference of 0.38
    // would print as +0.4.
    const float now = Rounded(brothel->Income());
    set(incomeValueTxt,
        OneDecimal(now) + " (+" + OneDecimal(brothel->IncomeNextLevel() - now) + ")");
    set(incomePriceTxt, std::to_string(brothel->IncomePrice()));
  }
  // Only the last level turns the button off. A lack of gold leaves it on, and the press then
  // brings up a warning.
  incomeLook_.Set(IncomeBtn.Get(), !incomeLast);
  const bool capacityLast = GameData::BrothelCapacityLevel() >= brothel->CapasityLastLevel();
  if (capacityLast) {
    set(capacityPriceTxt, "Max");
    set(capacityValueTxt, OneDecimal(brothel->Capacity()));
  } else {
    const float now = Rounded(brothel->Capacity());
    set(capacityValueTxt,
        OneDecimal(now) + " (+" + OneDecimal(brothel->CapacityNextLevel() - now) + ")");
    set(capacityPriceTxt, std::to_string(brothel->CapacityPrice()));
  }
  capacityLook_.Set(CapacityBtn.Get(), !capacityLast);
  CheckAvailibleADS(Vorlane::isRewardedAvailable(kPlacement));
}

// Handles two separate conditions. Advert availability swaps the loading indicator and the image,
// while the button itself depends only on how full the brothel is, so it can be pressed with no
// advert ready.
void BrothelWindow::CheckAvailibleADS(bool isActive) {
  if (engine::GameObject* o = loadingIndicator.Get()) o->SetActive(!isActive);
  if (engine::GameObject* o = moveImage.Get()) o->SetActive(isActive);
  const BuildingBrothel* brothel = Brothel();
  const float capacity = brothel ? brothel->Capacity() : 0.0f;
  const float percent =
      capacity > 0.0f && brothel
          ? static_cast<float>(brothel->CurrentGoldCoun()) / capacity * maxPercentConst
          : 0.0f;
  const float allowed =
      brothel ? static_cast<float>(brothel->Config().allowCollectByAdsPersent) : maxPercentConst;
  // The comparison is strict: a brothel exactly at the configured percentage keeps the button off.
  adLook_.Set(RewardADSCollect.Get(), percent > allowed);
  // Read by WatchForDoubleCoin, so a press relies on the latest check, not on a fresh query.
  isNotADS = !isActive;
}

void BrothelWindow::UpgradeIncome() {
  BuildingBrothel* brothel = Brothel();
  Wallet* wallet = Wallet::Instance();
  GameData* data = GameData::Instance();
  if (!brothel || !wallet) return;
  if (GameData::BrothelIncomeLevel() >= brothel->IncomeLastLevel()) return;
  // Read before the level is raised, so the amount checked is also the amount charged.
  const int price = brothel->IncomePrice();
  if (wallet->GetCount(Currency::Gold) < price) {
    if (data) data->ShowWarningText(Vorlane::getLocalizedString("warning_text_not_enough_coins"));
    return;
  }
  wallet->Decrease(Currency::Gold, price, "Upgrade brothel - Income", true);
  GameData::SetBrothelIncomeLevel(GameData::BrothelIncomeLevel() + 1);
  UpdateUI();
  OnIncomeUp.Raise();
}

void BrothelWindow::UpgradeCapasity() {
  BuildingBrothel* brothel = Brothel();
  Wallet* wallet = Wallet::Instance();
  GameData* data = GameData::Instance();
  if (!brothel || !wallet) return;
  if (GameData::BrothelCapacityLevel() >= brothel->CapasityLastLevel()) return;
  const int price = brothel->CapacityPrice();
  if (wallet->GetCount(Currency::Gold) < price) {
    if (data) data->ShowWarningText(Vorlane::getLocalizedString("warning_text_not_enough_coins"));
    return;
  }
  wallet->Decrease(Currency::Gold, price, "Upgrade brothel - Capacity", true);
  GameData::SetBrothelCapacityLevel(GameData::BrothelCapacityLevel() + 1);
  // Raised before the redraw, the reverse of UpgradeIncome, so changes made by listeners already
  // show in the new figures.
  OnCapacityUp.Raise();
  UpdateUI();
}

void BrothelWindow::Collect() {
  if (BuildingBrothel* brothel = Brothel()) brothel->Collect();
  UpdateUI();
}

void BrothelWindow::WatchForDoubleCoin() {
  if (isNotADS) {
    AnimationTextNotADS();
    return;
  }
  GameData* data = GameData::Instance();
  if (!data) return;
  // The advert callbacks can run after the window is gone. They hold this reference instead of
  // this and do nothing once it resolves to null.
  engine::Ref<BrothelWindow> self = this;
  // The first callback collects the doubled coins, the second falls back to the plain collect.
  data->ShowRewardAds(
      kPlacement,
      [self] {
        if (BrothelWindow* w = self.Get()) {
          if (BuildingBrothel* brothel = w->Brothel()) brothel->CollectDoubleCoins();
          w->UpdateUI();
        }
      },
      [self] {
        if (BrothelWindow* w = self.Get()) w->Collect();
      });
}

void BrothelWindow::AnimationTextNotADS() {
  // Repeats the caller's test so that a direct call cannot show the hint while an advert is
  // available.
  if (!isNotADS) return;
  if (engine::GameObject* hint = adLoadingText.Get()) {
    hint->SetActive(true);
    if (auto* animator = hint->GetComponent<engine::Animator>()) animator->SetTrigger("Trigger");
  }
}

void BrothelWindow::ClosePopupWindow() {
  gameObject().SetActive(false);
}

}  // namespace game
