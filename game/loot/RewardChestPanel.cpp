/*
 * Runs a chest's advert offer from the first frame until one of two endings pays the chest and
 * destroys the panel. FixedUpdate keeps asking whether an advert is ready and switches the look to
 * match, while Update counts down to the close button. TakePremiumChest hands the advert to
 * GameData, whose callbacks lead to TakeMultiChest or Close. Both endings share paid_, so the
 * first one wins and a later one does nothing.
 */
#include "game/loot/RewardChestPanel.h"

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsWrap.h"
#include "game/core/GameData.h"
#include "game/loot/LootScene.h"
#include "game/loot/TakeCoin.h"
#include "game/publisher/Vorlane.h"
#include "game/ui/LocalizedText.h"

namespace game {

void RewardChestPanel::Fields(engine::FieldVisitor& v) {
  v.Field("currentGold", currentGold);
  v.Field("adsGold", adsGold);
  v.Field("closeButton", closeButton);
  v.Field("loadingIndicator", loadingIndicator);
  v.Field("takeButton", takeButton);
  v.Field("coinImage", coinImage);
  v.Field("moveImage", moveImage);
  v.Field("timeAppearanceCloseButtonMs", timeAppearanceCloseButtonMs);
  v.Field("header", header);
  v.Field("takeLabel", takeLabel);
  v.Field("closeLabel", closeLabel);
  v.Field("loadingLabel", loadingLabel);
}

void RewardChestPanel::ResetForReuse() {
  takeCoin.Reset();
  takeToken_ = {};
  closeToken_ = {};
  // Zero means no countdown is running; Start loads the real delay.
  closeDelayLeft_ = 0.0f;
  paid_ = false;
}

void RewardChestPanel::Awake() {
  if (engine::Text* label = header.Get()) SetLocalizedText("reward_chest_header", *label);
  if (engine::Text* label = takeLabel.Get()) SetLocalizedText("reward_chest_take_more", *label);
  if (engine::Text* label = closeLabel.Get()) SetLocalizedText("reward_chest_take", *label);
  if (engine::Text* label = loadingLabel.Get())
    SetLocalizedText("notification_ads_is_loading", *label);
  // The tokens are kept because OnDestroy needs them to take these listeners off again; the
  // lambdas hold a bare `this`.
  if (engine::Button* button = takeButton.Get())
    takeToken_ = button->AddListener([this] { TakePremiumChest(); });
  if (engine::Button* button = CloseButtonOf())
    closeToken_ = button->AddListener([this] { Close(); });
}

void RewardChestPanel::OnDestroy() {
  if (engine::Button* button = takeButton.Get()) button->RemoveListener(takeToken_);
  if (engine::Button* button = CloseButtonOf()) button->RemoveListener(closeToken_);
}

// The chest is set right after the panel is created, so the texts wait for the first frame.
void RewardChestPanel::Start() {
  AnalyticsWrap::SendRewardedOfferEvent(kPlacement);
  // Milliseconds become seconds, so the default 1500 gives 1.5. With zero or less the close button
  // shows at once and Update has nothing to count.
  closeDelayLeft_ = timeAppearanceCloseButtonMs / 1000.0f;
  SetCloseShown(closeDelayLeft_ <= 0.0f);
  if (TakeCoin* chest = takeCoin.Get()) {
    if (engine::Text* label = currentGold.Get())
      label->SetText("+ " + std::to_string(chest->CommonAmount()));
    if (engine::Text* label = adsGold.Get())
      label->SetText("+ " + std::to_string(chest->PremiumAmount()));
  }
  CheckAvailibleADS(isAdsReady());
}

void RewardChestPanel::Update() {
  // Once the count has reached zero this returns early, so the button is switched on a single
  // time.
  if (closeDelayLeft_ <= 0.0f) return;
  // Real time: the delay runs on while the game's time is scaled or frozen.
  closeDelayLeft_ -= runtime().Clock().UnscaledDeltaTime();
  if (closeDelayLeft_ <= 0.0f) SetCloseShown(true);
}

void RewardChestPanel::FixedUpdate() {
  // Readiness can change while the panel is open, so it is asked again at each fixed step.
  CheckAvailibleADS(isAdsReady());
}

bool RewardChestPanel::isAdsReady() const {
  return Vorlane::isRewardedAvailable(kPlacement);
}

void RewardChestPanel::CheckAvailibleADS(bool isActive) {
  // The ActiveSelf test limits SetActive to real changes, which matters because this runs at each
  // fixed step.
  for (engine::GameObject* part :
       {adsGold ? &adsGold->gameObject() : nullptr, coinImage.Get(), moveImage.Get()})
    if (part && part->ActiveSelf() != isActive) part->SetActive(isActive);
  if (engine::Button* button = takeButton.Get()) button->interactable = isActive;
  // The indicator is the opposite of the offer, so equal states are the wrong ones: with an advert
  // ready and the indicator still active, it is switched off.
  if (engine::GameObject* loading = loadingIndicator.Get();
      loading && loading->ActiveSelf() == isActive)
    loading->SetActive(!isActive);
}

void RewardChestPanel::TakePremiumChest() {
  // Readiness is asked again because the button's state may date from the last fixed step.
  if (paid_ || !isAdsReady()) return;
  GameData* data = LootScene::Data(scene());
  if (!data) return;
  // The advert may end after the panel has gone, so the callbacks hold a Ref and test it.
  engine::Ref<RewardChestPanel> self(this);
  data->ShowRewardAds(
      kPlacement,
      [self] {
        if (RewardChestPanel* panel = self.Get()) panel->TakeMultiChest();
      },
      [self] {
        if (RewardChestPanel* panel = self.Get()) panel->Close();
      });
}

void RewardChestPanel::TakeMultiChest() {
  if (paid_) return;
  // Set before paying, so a call into either ending during the payment returns at once.
  paid_ = true;
  // The chest is both the object called and the argument, because TakeCoin pays the chest it is
  // given.
  if (TakeCoin* chest = takeCoin.Get()) chest->TakePremiumChest(*chest);
  scene().Destroy(gameObject());
}

void RewardChestPanel::Close() {
  if (paid_) return;
  paid_ = true;
  if (TakeCoin* chest = takeCoin.Get()) chest->TakeCommonChest(*chest);
  scene().Destroy(gameObject());
}

bool RewardChestPanel::IsCloseShown() const {
  const engine::GameObject* close = closeButton.Get();
  // An inactive parent hides the button too, so the hierarchy is asked here, not only the object's
  // own flag.
  return close && close->ActiveInHierarchy();
}

engine::Button* RewardChestPanel::CloseButtonOf() const {
  engine::GameObject* close = closeButton.Get();
  return close ? close->GetComponentInChildren<engine::Button>(true) : nullptr;
}

void RewardChestPanel::SetCloseShown(bool shown) {
  if (engine::GameObject* close = closeButton.Get(); close && close->ActiveSelf() != shown)
    close->SetActive(shown);
}

}  // namespace game
