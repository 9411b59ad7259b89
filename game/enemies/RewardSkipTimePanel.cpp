/*
 * Runs the offer to shorten a spawn point's wait in return for a rewarded advert. The Show methods
 * fill the panel and record which spawn point it stands for in spawnPointId. While it is enabled,
 * each physics step checks for an advert and stores the answer in isNotADS, which decides which of
 * the two buttons reacts. A press on skip hands GameData two callbacks, and the reward goes back
 * through SkipTimerFor to GameData.
 */
#include "game/enemies/RewardSkipTimePanel.h"

#include "engine/anim/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsWrap.h"
#include "game/core/GameData.h"
#include "game/publisher/Vorlane.h"

namespace game {

void RewardSkipTimePanel::Fields(engine::FieldVisitor& v) {
  v.Field("itemIcon", itemIcon);
  v.Field("buttonTextSkip", buttonTextSkip);
  v.Field("currentTime", currentTime);
  v.Field("header", header);
  v.Field("nameEnemy", nameEnemy);
  v.Field("willReturnText", willReturnText);
  v.Field("adLoading", adLoading);
  v.Field("adLoadingText", adLoadingText);
  v.Field("adLoadingAnimator", adLoadingAnimator);
  v.Field("skipButton", skipButton);
  v.Field("loadingButton", loadingButton);
  v.Field("closeButton", closeButton);
}

void RewardSkipTimePanel::Awake() {
  // The 30 minutes are written out here as text, apart from kSkipMinutes and the placement name,
  // so all three have to change together.
  if (engine::Text* label = buttonTextSkip.Get())
    label->SetText(Vorlane::getLocalizedString("skip_time_popup_button text", "30", "00"));
  if (engine::Text* label = willReturnText.Get())
    label->SetText(Vorlane::getLocalizedString("skip_time_popup_will_return"));
  if (engine::Text* label = adLoadingText.Get())
    label->SetText(Vorlane::getLocalizedString("notification_ads_is_loading"));
  if (engine::Button* button = skipButton.Get())
    skipToken_ = button->AddListener([this] { SkipTime(); });
  if (engine::Button* button = loadingButton.Get())
    loadingToken_ = button->AddListener([this] { AnimationTextNotADS(); });
  if (engine::Button* button = closeButton.Get())
    closeToken_ = button->AddListener([this] { Close(); });
}

// The listeners hold a bare this, so they must be gone before the panel is. The tokens kept in
// Awake identify them.
void RewardSkipTimePanel::OnDestroy() {
  if (engine::Button* button = skipButton.Get()) button->RemoveListener(skipToken_);
  if (engine::Button* button = loadingButton.Get()) button->RemoveListener(loadingToken_);
  if (engine::Button* button = closeButton.Get()) button->RemoveListener(closeToken_);
}

// The offer is reported each time the panel is enabled. Refreshing here as well means it does not
// open with the look of its last use.
void RewardSkipTimePanel::OnEnable() {
  AnalyticsWrap::SendRewardedOfferEvent(kPlacement);
  RefreshAdvertLook();
}

void RewardSkipTimePanel::FixedUpdate() {
  RefreshAdvertLook();
}

// SetActive is called only when the state differs, as this runs every physics step. With an advert
// ready, the label is on and the loading look off.
void RewardSkipTimePanel::RefreshAdvertLook() {
  const bool ready = isReadySkipAds();
  isNotADS = !ready;
  if (engine::Text* label = buttonTextSkip.Get();
      label && label->gameObject().ActiveSelf() != ready)
    label->gameObject().SetActive(ready);
  if (engine::GameObject* loading = adLoading.Get(); loading && loading->ActiveSelf() == ready)
    loading->SetActive(!ready);
}

bool RewardSkipTimePanel::isReadySkipAds() const {
  return Vorlane::isRewardedAvailable(kPlacement);
}

bool RewardSkipTimePanel::IsOpen() const {
  return gameObject().ActiveSelf();
}

// An empty iconUI keeps the picture already there. The id is stored before the panel is activated.
void RewardSkipTimePanel::Show(int instanceId, std::string_view iconUI) {
  spawnPointId = instanceId;
  if (engine::Image* icon = itemIcon.Get(); icon && !iconUI.empty()) icon->SetSprite(iconUI);
  if (!IsOpen()) gameObject().SetActive(true);
}

// This retargets the panel even when it is closed, and does not open it.
void RewardSkipTimePanel::ShowCurrentTimer(int instanceId, std::string_view currentTimer) {
  spawnPointId = instanceId;
  if (engine::Text* label = currentTime.Get()) label->SetText(currentTimer);
}

void RewardSkipTimePanel::ShowNameEnemy(int instanceId, std::string_view name) {
  spawnPointId = instanceId;
  if (engine::Text* label = header.Get()) label->SetText(name);
  if (engine::Text* label = nameEnemy.Get()) label->SetText(name);
}

void RewardSkipTimePanel::Close() {
  if (IsOpen()) gameObject().SetActive(false);
}

// A spawn point can close only its own offer: with 7 on show, Close(5) does nothing.
void RewardSkipTimePanel::Close(int instanceId) {
  if (instanceId == spawnPointId) Close();
}

void RewardSkipTimePanel::SkipTime() {
  if (isNotADS) return;
  GameData* data = scene().FindObjectOfType<GameData>(true);
  if (!data) return;
  // The skip belongs to the spawn point shown when the button was pressed, even if the advert
  // closes after the panel has been opened for another one.
  const int id = spawnPointId;
  // The callbacks can outlive the panel, so they hold a reference that they check before use,
  // instead of this.
  const engine::Ref<RewardSkipTimePanel> self(this);
  data->ShowRewardAds(
      kPlacement,
      [self, id] {
        if (RewardSkipTimePanel* panel = self.Get()) panel->SkipTimerFor(id);
      },
      [self] {
        if (RewardSkipTimePanel* panel = self.Get()) panel->Close();
      });
  // Close does nothing on a closed panel, so this call and the one in the callback can both run.
  Close();
}

// Uses the spawn point on show now, whereas the advert's callback passes the id saved at the
// press.
void RewardSkipTimePanel::SkipTimer() {
  SkipTimerFor(spawnPointId);
}

void RewardSkipTimePanel::SkipTimerFor(int id) {
  if (GameData* data = scene().FindObjectOfType<GameData>(true))
    data->SkipTime(id, engine::TimeSpan::FromMinutes(kSkipMinutes));
}

// The opposite test to SkipTime's, so for a given advert state only one of the two acts.
void RewardSkipTimePanel::AnimationTextNotADS() {
  if (!isNotADS) return;
  if (engine::Animator* animator = adLoadingAnimator.Get()) animator->SetTrigger("Trigger");
}

}  // namespace game
