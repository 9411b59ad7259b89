/*
 * Keeps a stock of free views that grows by timer and turns each watched advert into rum. Opening
 * the panel loads the stored timer and takes off the time spent away; Update then counts down,
 * adds views and shows whether an advert is ready. A tap starts the advert, whose callback takes
 * one view and pays. The stock lives in GameData and the timer in the preferences, so closing or
 * pausing stores the timer together with the time.
 */
#include "game/offers/RumAdsOffer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsWrap.h"
#include "game/core/GameData.h"
#include "game/core/TableLoader.h"
#include "game/core/Utils.h"
#include "game/core/Wallet.h"
#include "game/crew/CharacterSkillsConfig.h"
#include "game/crew/CrewManager.h"
#include "game/crew/CrewMemberUpgradePopup.h"
#include "game/offers/FreeRumConfig.h"
#include "game/publisher/Vorlane.h"

namespace game {
namespace {

engine::Preferences& Prefs() {
  return engine::Runtime::Current().Prefs();
}

void SetText(const engine::Ref<engine::Text>& label, std::string_view text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void RumAdsOffer::Fields(engine::FieldVisitor& v) {
  v.Field("timerTxt", timerTxt);
  v.Field("freeRumConfig", freeRumConfig);
  v.Field("countAvailibleAds", countAvailibleAds);
  v.Field("freeRumCount", freeRumCount);
  v.Field("buttonImageReady", buttonImageReady);
  v.Field("adLoading", adLoading);
  v.Field("adLoadTxt", adLoadTxt);
  v.Field("adsButton", adsButton);
  v.Field("getFreeRumTxt", getFreeRumTxt);
  v.Field("content", content);
  v.Field("id", id);
}

// ----------------------------------------------------------------------------- values

int RumAdsOffer::seconds() const {
  return TableLoader::Load<FreeRumConfig>(freeRumConfig)->seconds;
}
int RumAdsOffer::minutes() const {
  return TableLoader::Load<FreeRumConfig>(freeRumConfig)->minutes;
}
int RumAdsOffer::hours() const {
  return TableLoader::Load<FreeRumConfig>(freeRumConfig)->hours;
}
// 1 hour, 30 minutes and 0 seconds give 5400. A table of zeros gives 0, which UpdateTimer has to
// allow for.
int RumAdsOffer::Period() const {
  return hours() * 3600 + minutes() * 60 + seconds();
}

int RumAdsOffer::maxCount() {
  return Vorlane::gameConfig().rumOfferMaxValue;
}

float RumAdsOffer::savedTimer() {
  return Prefs().GetFloat(std::string(kTimerKey), 0.0f);
}
void RumAdsOffer::SetSavedTimer(float value) {
  Prefs().SetFloat(std::string(kTimerKey), value);
}
// A missing key counts as a first session; the first StoreClosing clears it.
bool RumAdsOffer::isFirstSession() {
  return Prefs().GetInt(std::string(kFirstSessionKey), 1) != 0;
}
void RumAdsOffer::SetIsFirstSession(bool value) {
  Prefs().SetInt(std::string(kFirstSessionKey), value ? 1 : 0);
}

int RumAdsOffer::GetLevelRumReward() const {
  CrewManager* crew = scene().FindObjectOfType<CrewManager>();
  if (!crew) return 0;
  std::vector<int> levels;
  for (const CellData& entry : crew->Items()) levels.push_back(entry.level);
  // Highest first, so the loop below can stop after five: levels 7, 5, 4, 3, 2 and 1 give 21. A
  // smaller crew adds up what it has.
  std::sort(levels.begin(), levels.end(), std::greater<int>());
  int sum = 0;
  for (size_t i = 0; i < levels.size() && i < 5; ++i) sum += levels[i];
  return sum;
}

int RumAdsOffer::RumForOneView() const {
  CrewManager* crew = scene().FindObjectOfType<CrewManager>();
  return crew ? crew->Skills().GetRumReward(GetLevelRumReward()) : 0;
}

// ----------------------------------------------------------------------------- lifecycle

void RumAdsOffer::Awake() {
  if (engine::Button* b = adsButton.Get())
    clickToken_ = b->AddListener([this] { WatchFreeRumAds(); });
  SetText(getFreeRumTxt, Vorlane::getLocalizedString("ads_offer_get_free_rum"));
  SetActive(adLoadTxt, false);
  UpdateCountValue();
}

void RumAdsOffer::OnEnable() {
  // An upgrade changes the level sum, so the shown reward has to follow while the panel is open.
  upgraded_ = engine::Subscription(CrewMemberUpgradePopup::OnCharacterUpgraded,
                                   [this] { RefreshRewardLabel(); });
  // Loaded before RecalculateTimer, which subtracts the time away from whatever timer holds.
  timer = savedTimer();
  RecalculateTimer();
  if (GameData::AllowCountWatchAdsFreeRum() > 0) AnalyticsWrap::SendRewardedOfferEvent(kPlacement);
  RefreshRewardLabel();
  UpdateCountValue();
}

void RumAdsOffer::OnDisable() {
  StoreClosing();
  upgraded_.Reset();
}

void RumAdsOffer::OnApplicationPause(bool paused) {
  // A phone may end the game in the background: keep the timer as a closing would.
  if (paused) StoreClosing();
}

// Time and timer form a pair: the next opening subtracts the time passed since the one from the
// other. Storing 100 seconds left and returning 40 seconds later gives 60. Clearing the
// first-session flag tells RecalculateTimer that a stored time now exists.
void RumAdsOffer::StoreClosing() {
  GameData::SetTime(id, runtime().Device().Now());
  SetSavedTimer(timer);
  SetIsFirstSession(false);
}

void RumAdsOffer::Update() {
  UpdateTimer(runtime().Clock().DeltaTime());
  CheckRadyAds();
}

// ----------------------------------------------------------------------------- timer

void RumAdsOffer::RecalculateTimer() {
  startTotalSeconds = static_cast<float>(Period());
  const engine::DateTime now = runtime().Device().Now();
  // A first session has no closing time yet, so now stands in and nothing is subtracted. The timer
  // then starts from its stored default of 0, and the first Update with room in the stock adds a
  // view.
  const engine::DateTime reference = isFirstSession() ? now : GameData::GetTime(id);
  timer -= static_cast<float>((now - reference).TotalSeconds());
  RefreshTimerLabel();
}

void RumAdsOffer::UpdateTimer(float deltaTime) {
  const int max = maxCount();
  int count = GameData::AllowCountWatchAdsFreeRum();
  if (count >= max) return;
  timer -= deltaTime;
  RefreshTimerLabel();
  if (timer > 0.0f) return;
  const int period = Period();
  // The timer ran out once at 0, and once more for every whole period it overshot since.
  int views = 1;
  // With a period of 3600, a timer at -7300 gives 1 + 7300 / 3600 = 3 views. The check keeps a
  // period of 0 from dividing by zero.
  if (period > 0) views += static_cast<int>(std::trunc(std::fabs(timer))) / period;
  count = std::min(count + views, max);
  GameData::SetAllowCountWatchAdsFreeRum(count);
  UpdateCountValue();
  timer = static_cast<float>(period);
}

// After a long absence the timer is below 0 until the next UpdateTimer, so the label is held at 0
// or more.
void RumAdsOffer::RefreshTimerLabel() {
  SetText(timerTxt, Vorlane::getLocalizedString("coin_chest_reward_next") + " : " +
                        Utils::GetTimeString(std::max(0.0f, timer)));
}

void RumAdsOffer::RefreshRewardLabel() {
  SetText(freeRumCount, "+" + std::to_string(RumForOneView()));
}

void RumAdsOffer::UpdateCountValue() {
  const int count = GameData::AllowCountWatchAdsFreeRum();
  const int max = maxCount();
  if (engine::Button* b = adsButton.Get()) b->interactable = count > 0;
  // The timer label goes away at the maximum, when no refill is due.
  if (engine::Text* t = timerTxt.Get()) t->gameObject().SetActive(count != max);
  SetText(countAvailibleAds, std::to_string(count) + "/" + std::to_string(max));
}

void RumAdsOffer::CheckRadyAds() {
  const bool ready = Vorlane::isRewardedAvailable(kPlacement);
  SetActive(adLoading, !ready);
  SetActive(buttonImageReady, ready);
  SetActive(content, ready);
}

// ----------------------------------------------------------------------------- adverts

void RumAdsOffer::WatchFreeRumAds() {
  if (!Vorlane::isRewardedAvailable(kPlacement)) {
    SetActive(adLoadTxt, true);
    return;
  }
  if (GameData::AllowCountWatchAdsFreeRum() <= 0) return;
  GameData* data = scene().FindObjectOfType<GameData>();
  if (!data) return;
  // The advert may close after the panel did: the reward must not depend on the panel.
  engine::Ref<RumAdsOffer> self;
  self = this;
  // Worked out at the tap, so the payout keeps this amount even if the crew changes during the
  // advert.
  const int rum = RumForOneView();
  data->ShowRewardAds(
      kPlacement, [self, rum] { GrantFreeRum(rum, self.Get()); }, nullptr);
}

void RumAdsOffer::GetFreeRum() {
  GrantFreeRum(RumForOneView(), this);
}

// Static, so it can pay after the panel is gone. The stock is read afresh because a refill may
// have come in since the tap; the view is taken here, not at the tap.
void RumAdsOffer::GrantFreeRum(int rum, RumAdsOffer* panel) {
  GameData::SetAllowCountWatchAdsFreeRum(GameData::AllowCountWatchAdsFreeRum() - 1);
  if (panel) panel->UpdateCountValue();
  if (Wallet* wallet = Wallet::Instance()) wallet->Increase(Currency::Rum, rum, "ads", true);
}

}  // namespace game
