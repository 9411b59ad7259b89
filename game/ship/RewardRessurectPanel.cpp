/*
 * Runs the timed offer to revive a sunk ship by watching an advert. Enabling the panel restarts
 * the countdown, and Update ticks it while the ship is sinking. The offer ends either in
 * ReviveCharacter, after the advert's first callback, or in RespawnCharacter, when time runs out,
 * the player closes it or the second callback arrives. Both finish through ClosePanel. isNotADS
 * tells the buttons whether an advert is ready, and isNewDie asks for a full bar on the next
 * update.
 */
#include "game/ship/RewardRessurectPanel.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Format.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsWrap.h"
#include "game/core/GameData.h"
#include "game/core/Wallet.h"
#include "game/publisher/Vorlane.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/Farming.h"
#include "game/ui/LocalizedText.h"

namespace game {

void RewardRessurectPanel::Fields(engine::FieldVisitor& v) {
  v.Field("Timer", Timer);
  v.Field("timerRes", timerRes);
  v.Field("buttonText", buttonText);
  v.Field("popupIcon", popupIcon);
  v.Field("adLoading", adLoading);
  v.Field("adLoadingText", adLoadingText);
  v.Field("adLoadingAnimator", adLoadingAnimator);
  v.Field("barrelCount", barrelCount);
  v.Field("loadingBarAnimations", loadingBarAnimations);
  v.Field("header", header);
  v.Field("keepText", keepText);
  v.Field("reviveButton", reviveButton);
  v.Field("loadingButton", loadingButton);
  v.Field("closeButton", closeButton);
}

void RewardRessurectPanel::Awake() {
  timerCurrentRes = timerRes;
  if (engine::Text* label = header.Get()) SetLocalizedText("resurect_popup_header", *label);
  if (engine::Text* label = buttonText.Get())
    SetLocalizedText("resurect_popup_button_continue", *label);
  if (engine::Text* label = keepText.Get()) SetLocalizedText("resurect_popup_keep", *label);
  if (engine::Text* label = adLoadingText.Get())
    SetLocalizedText("notification_ads_is_loading", *label);
  // The tokens are kept because the listeners capture this panel; OnDestroy must remove them, or a
  // button could call into a destroyed object.
  if (engine::Button* button = reviveButton.Get())
    reviveToken_ = button->AddListener([this] { Revive(); });
  if (engine::Button* button = loadingButton.Get())
    loadingToken_ = button->AddListener([this] { AnimationTextNotADS(); });
  if (engine::Button* button = closeButton.Get())
    closeToken_ = button->AddListener([this] { Close(); });
}

void RewardRessurectPanel::OnDestroy() {
  if (engine::Button* button = reviveButton.Get()) button->RemoveListener(reviveToken_);
  if (engine::Button* button = loadingButton.Get()) button->RemoveListener(loadingToken_);
  if (engine::Button* button = closeButton.Get()) button->RemoveListener(closeToken_);
}

// Prefers the ship that GameData names and searches the scene only when there is none. A named
// ship without a CharacterHealth gives nullptr, with no further search.
CharacterHealth* RewardRessurectPanel::Health() const {
  GameData* data = scene().FindObjectOfType<GameData>(true);
  if (engine::GameObject* ship = data ? data->character.Get() : nullptr)
    return ship->GetComponent<CharacterHealth>();
  return scene().FindObjectOfType<CharacterHealth>(true);
}

int RewardRessurectPanel::HoldSize() const {
  const CharacterHealth* health = Health();
  const Farming* hold = health ? health->GetComponent<Farming>() : nullptr;
  // Without a ship or hold the barrel label reads as "n/0".
  return hold ? hold->HoldSize() : 0;
}

bool RewardRessurectPanel::isReadyAds() const {
  return Vorlane::isRewardedAvailable(kPlacement);
}

bool RewardRessurectPanel::IsOpen() const {
  return gameObject().ActiveInHierarchy();
}

void RewardRessurectPanel::OnEnable() {
  AnalyticsWrap::SendRewardedOfferEvent(kPlacement);
  timerCurrentRes = timerRes;
  Wallet* wallet = Wallet::Instance();
  const int barrels = wallet ? wallet->GetCount(Currency::Barrel) : 0;
  if (engine::Text* label = barrelCount.Get())
    label->SetText(engine::Format("{0}/{1}", barrels, HoldSize()));
  RefreshAdvertLook();
}

void RewardRessurectPanel::OnDisable() {
  timerCurrentRes = timerRes;
}

// Shows either the button text and icon or the loading notice, depending on advert readiness.
// Update repeats this each frame, so the look changes as soon as an advert becomes available.
void RewardRessurectPanel::RefreshAdvertLook() {
  const bool ready = isReadyAds();
  isNotADS = !ready;
  if (engine::Text* label = buttonText.Get(); label && label->gameObject().ActiveSelf() != ready)
    label->gameObject().SetActive(ready);
  if (engine::GameObject* icon = popupIcon.Get(); icon && icon->ActiveSelf() != ready)
    icon->SetActive(ready);
  if (engine::GameObject* loading = adLoading.Get(); loading && loading->ActiveSelf() == ready)
    loading->SetActive(!ready);
}

void RewardRessurectPanel::Update() {
  // An offer with no sunk ship behind it (opened by hand, or the ship already home) closes.
  if (const CharacterHealth* health = Health(); !health || !health->IsSinking()) {
    ClosePanel();
    return;
  }
  RefreshAdvertLook();
  const float dt = runtime().Clock().DeltaTime();
  timerCurrentRes -= dt;
  engine::Image* fill = loadingBarAnimations.Get();
  // Refills the bar once per offer, before this frame's share is taken off.
  if (isNewDie) {
    if (fill) fill->fillAmount = 1.0f;
    isNewDie = false;
  }
  // With timerRes 5 and a 0.02 s frame the bar loses 0.004. The test on timerRes prevents a
  // division by zero.
  if (fill && timerRes > 0.0f) fill->fillAmount -= dt / timerRes;
  // Truncation shows 4.9 as 4, and the offer ends once less than one second remains.
  const int left = engine::Mathf::TruncToInt(timerCurrentRes);
  if (engine::Text* label = Timer.Get()) label->SetText(std::to_string(left));
  if (left <= 0) {
    RespawnCharacter();
    isNewDie = true;
  }
}

void RewardRessurectPanel::Revive() {
  // Counterpart of the test in AnimationTextNotADS: with no advert ready only the loading
  // animation responds, otherwise only the revival does.
  if (isNotADS) return;
  GameData* data = scene().FindObjectOfType<GameData>(true);
  if (!data) return;
  isNewDie = true;
  // The advert may close in a later frame; by then the offer may have run out and the ship may
  // be home already, so each outcome acts only while this offer is still open.
  const engine::Ref<RewardRessurectPanel> self(this);
  // The first callback revives the ship and the second gives up the offer. Both hold a Ref instead
  // of a raw pointer, because the panel may be gone when they run.
  data->ShowRewardAds(
      kPlacement,
      [self] {
        if (RewardRessurectPanel* panel = self.Get(); panel && panel->IsOpen())
          panel->ReviveCharacter();
      },
      [self] {
        if (RewardRessurectPanel* panel = self.Get(); panel && panel->IsOpen()) panel->Close();
      });
}

void RewardRessurectPanel::ReviveCharacter() {
  if (CharacterHealth* health = Health()) health->Resurrect();
  // Restores normal game speed even when no CharacterHealth was found.
  runtime().Clock().SetTimeScale(1.0f);
  ClosePanel();
}

void RewardRessurectPanel::Close() {
  RespawnCharacter();
  isNewDie = true;
}

void RewardRessurectPanel::RespawnCharacter() {
  // Die comes before the panel closes; the countdown, the close button and the advert's second
  // callback all reach it through here.
  if (CharacterHealth* health = Health()) health->Die();
  ClosePanel();
}

void RewardRessurectPanel::ClosePanel() {
  // Does nothing on a panel that is already inactive, so repeated calls are harmless.
  if (gameObject().ActiveSelf()) gameObject().SetActive(false);
}

void RewardRessurectPanel::AnimationTextNotADS() {
  if (!isNotADS) return;
  if (engine::Animator* animator = adLoadingAnimator.Get()) animator->SetTrigger("Trigger");
}

}  // namespace game
