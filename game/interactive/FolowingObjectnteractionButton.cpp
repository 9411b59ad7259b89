/*
 * Ties a dialog button's click to a replaceable action and switches its look with the availability
 * of a rewarded advert. Initialize stores the action, subscribes to the click and sets the labels,
 * then calls Update for the first look. Update refreshes isNotADS each frame, and the click
 * handler uses it to decide on the animation before running the action.
 */
#include "game/interactive/FolowingObjectnteractionButton.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/interactive/ActionMediator.h"
#include "game/publisher/Vorlane.h"

namespace game {

void FolowingObjectnteractionButton::Fields(engine::FieldVisitor& v) {
  v.Field("button", button);
  v.Field("actionImage", actionImage);
  v.Field("loadAdsImage", loadAdsImage);
  v.Field("adLoadingText", adLoadingText);
  v.Field("buttonText", buttonText);
  v.Field("buttonTxt", buttonTxt);
}

void FolowingObjectnteractionButton::Initialize(std::function<void()> action,
                                                std::string_view labelSuffix) {
  action_ = std::move(action);
  if (!labelSuffix.empty()) buttonTxt = std::string(labelSuffix);
  // A second Initialize replaces action_ without adding another listener, since the handler reads
  // action_ at click time; otherwise one tap would run the action twice.
  if (engine::Button* target = button.Get(); target && !clickToken_) {
    clickToken_ = target->AddListener([this] {
      AnimationTextNotADS();
      // Runs a copy, so the function stays alive even if the action replaces action_ by calling
      // Initialize.
      if (auto run = action_) run();
    });
  }
  if (engine::Text* label = buttonText.Get())
    label->SetText(Vorlane::getLocalizedString("interactive_obj_" + buttonTxt));
  if (engine::GameObject* loading = loadAdsImage.Get())
    if (auto* label = loading->GetComponentInChildren<engine::Text>(true))
      label->SetText(Vorlane::getLocalizedString("notification_ads_is_loading"));
  Update();
}

void FolowingObjectnteractionButton::Update() {
  engine::GameObject* loading = loadAdsImage.Get();
  if (!loading) return;
  const bool ready = Vorlane::isRewardedAvailable(AdsActionMediator::kPlacement);
  isNotADS = !ready;
  // The loading image must be the opposite of ready, so equal values mean that it needs switching.
  if (loading->ActiveSelf() == ready) loading->SetActive(!ready);
  if (engine::GameObject* image = actionImage.Get(); image && image->ActiveSelf() != ready)
    image->SetActive(ready);
}

void FolowingObjectnteractionButton::AnimationTextNotADS() {
  // isNotADS starts out true and Update never changes it without a loading image, so that image
  // has to be checked as well.
  if (!isNotADS || !loadAdsImage) return;
  if (engine::Animator* animator = adLoadingText.Get()) animator->SetTrigger("Trigger");
}

void FolowingObjectnteractionButton::OnDestroy() {
  if (engine::Button* target = button.Get()) target->RemoveListener(clickToken_);
}

}  // namespace game
