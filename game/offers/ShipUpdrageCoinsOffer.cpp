/*
 * Pays gold for rewarded adverts out of a limited batch of views that a cooldown refills. Awake
 * restores the stock and the cooldown's start from the preferences. A tap takes a view and starts
 * the advert, the first tap of a batch also stamps the start time, and the advert's callback pays
 * the gold and switches to the Timer state. FixedUpdate polls for adverts, redraws the odds and,
 * in the Timer state, runs the cooldown until the batch is refilled. Update only closes the payout
 * popup.
 */
#include "game/offers/ShipUpdrageCoinsOffer.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/anim/Animator.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsWrap.h"
#include "game/core/GameData.h"
#include "game/core/TableLoader.h"
#include "game/core/Wallet.h"
#include "game/publisher/Vorlane.h"
#include "game/ship/ShipProgressConfig.h"
#include "game/ui/HealthBar.h"

namespace game {
namespace {

// Text that isn't a number from start to end gives 0. As a start time, 0 lies so far back that
// isReady soon holds, so an unreadable value refills the batch instead of blocking it.
uint64_t ParseTicks(const std::string& text) {
  uint64_t ticks = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  return error == std::errc() && end == text.data() + text.size() ? ticks : 0;
}

std::string TwoDigits(int value) {
  return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

}  // namespace

void ShipUpdrageCoinsOffer::Fields(engine::FieldVisitor& v) {
  v.Field("upgradeChestConfig", upgradeChestConfig);
  v.Field("buttonAD", buttonAD);
  v.Field("adLoading", adLoading);
  v.Field("adLoadingText", adLoadingText);
  v.Field("adLoadingAnimator", adLoadingAnimator);
  v.Field("quantityText", quantityText);
  v.Field("timerText", timerText);
  v.Field("maxChancesText", maxChancesText);
  v.Field("midChancesText", midChancesText);
  v.Field("minChancesText", minChancesText);
  v.Field("popapPanel", popapPanel);
  v.Field("popapCoinsText", popapCoinsText);
  v.Field("coinChestTxt", coinChestTxt);
  v.Field("buttonTxt", buttonTxt);
}

UpgradeChestConfig& ShipUpdrageCoinsOffer::Config() {
  if (!config_) config_ = TableLoader::Load<UpgradeChestConfig>(upgradeChestConfig);
  return *config_;
}

uint64_t ShipUpdrageCoinsOffer::NowTicks() const {
  // UTC, so a change of time zone neither shortens nor stretches the cooldown.
  const int64_t ticks = runtime().Device().UtcNow().ticks;
  // A negative count would turn into a huge unsigned number and end the cooldown at once.
  return ticks > 0 ? static_cast<uint64_t>(ticks) : 0;
}

void ShipUpdrageCoinsOffer::Awake() {
  if (engine::Button* button = buttonAD.Get()) {
    // Which call acts depends on isNotADS: with an advert ready ShowRewardAds goes ahead, without
    // one AnimationTextNotADS plays.
    clickToken_ = button->AddListener([this] {
      ShowRewardAds();
      AnimationTextNotADS();
      Click();
    });
  }
  // The loading look lies over the chest button; a tap on it is the same tap.
  if (engine::GameObject* loading = adLoading.Get())
    if (auto* button = loading->GetComponent<engine::Button>())
      loadingToken_ = button->AddListener([this] {
        ShowRewardAds();
        AnimationTextNotADS();
        Click();
      });

  engine::Preferences& store = runtime().Prefs();
  state = StateTimer::Ready;
  currentCap = store.GetInt(kCurrentCapKey);
  inxedOffer = store.GetInt(kFirstOfferKey);
  (void)store.GetInt(kTimerStateKey);  // read for its old meaning; no rule uses it
  const int cap = Config().ChestCapOffer();
  // The first run fills the stock before the comparison with cap below, which would otherwise take
  // a stock that was never filled for a used batch.
  if (inxedOffer == 0) {
    currentCap = cap;
    inxedOffer = 1;
    store.SetInt(kFirstOfferKey, 1);
    StoreCap();
  }
  // Kept in milliseconds, as isReady compares it with elapsed milliseconds: 60 seconds become
  // 60000.
  currentDisableTime = static_cast<float>(Config().ChestCooldownShowSec()) * 1000.0f;
  // A stock other than the full one means a batch was begun, so its cooldown goes on. A maximum
  // changed in the table since the last run lands here too.
  if (currentCap != cap) {
    lastOpen = ParseTicks(store.GetString(kLastOpenKey, "0"));
    state = StateTimer::Timer;
    // The batch's cooldown already runs from its stored start; a tap after a restart must not
    // start it again.
    isFirstClick = false;
  }
  UpdateUI();
  if (engine::Text* label = coinChestTxt.Get())
    label->SetText(Vorlane::getLocalizedString("coin_chest_reward_coin_chest"));
  if (engine::Text* label = buttonTxt.Get())
    label->SetText(Vorlane::getLocalizedString("coin_chest_reward_get"));
  if (engine::Text* label = adLoadingText.Get())
    label->SetText(Vorlane::getLocalizedString("notification_ads_is_loading"));
}

void ShipUpdrageCoinsOffer::OnDestroy() {
  if (engine::Button* button = buttonAD.Get()) button->RemoveListener(clickToken_);
  if (engine::GameObject* loading = adLoading.Get())
    if (auto* button = loading->GetComponent<engine::Button>())
      button->RemoveListener(loadingToken_);
}

void ShipUpdrageCoinsOffer::OnEnable() {
  isAnalyticsSended = false;
}

void ShipUpdrageCoinsOffer::OnDisable() {
  // The popup ends with the panel, so reopening doesn't show an old payout.
  popupLeft_ = 0.0f;
  if (engine::GameObject* popup = popapPanel.Get(); popup && popup->ActiveSelf())
    popup->SetActive(false);
}

void ShipUpdrageCoinsOffer::StoreCap() {
  runtime().Prefs().SetInt(kCurrentCapKey, currentCap);
}

int ShipUpdrageCoinsOffer::coinReward() const {
  return TableLoader::Load<ShipProgressConfig>(ShipProgressConfig::kDefaultName)
      ->GetClampedAdsRewardByLevel(GameData::GetShipLevel());
}

bool ShipUpdrageCoinsOffer::isReadyAds() const {
  return Vorlane::isRewardedAvailable(kPlacement);
}

void ShipUpdrageCoinsOffer::UpdateUI() {
  if (engine::Text* label = quantityText.Get())
    label->SetText(std::to_string(currentCap) + "/" + std::to_string(Config().ChestCapOffer()));
}

void ShipUpdrageCoinsOffer::SetButtonUsable(bool usable) {
  if (engine::Button* button = buttonAD.Get()) button->interactable = usable;
}

void ShipUpdrageCoinsOffer::SetTimerShown(bool shown) {
  engine::Text* label = timerText.Get();
  if (label && label->gameObject().ActiveSelf() != shown) label->gameObject().SetActive(shown);
}

void ShipUpdrageCoinsOffer::SendAnalytics(bool isAdsAvailable) {
  // The flag is set only after these checks pass, so the report waits for a ready advert and a
  // view left, then goes out once until the next OnEnable.
  if (isAnalyticsSended || !isAdsAvailable || currentCap <= 0) return;
  isAnalyticsSended = true;
  AnalyticsWrap::SendRewardedOfferEvent(kPlacement);
}

void ShipUpdrageCoinsOffer::ChancesAndMultipliers() {
  const UpgradeChestConfig& config = Config();
  const float reward = static_cast<float>(coinReward());
  // Chance is a fraction: 0.25 with a win of 2 and a reward of 100 shows 25 and 200.
  auto row = [](float chance, float win, float coins) {
    return HealthBar::FormatNumber(chance * 100.0f) + "% -   " +
           HealthBar::FormatNumber(win * coins);
  };
  // The smallest chance goes with the largest win, and the largest chance with the smallest win.
  if (engine::Text* label = minChancesText.Get())
    label->SetText(row(config.MinChances(), config.MaxWin(), reward));
  if (engine::Text* label = midChancesText.Get())
    label->SetText(row(config.MidChances(), config.MidWin(), reward));
  if (engine::Text* label = maxChancesText.Get())
    label->SetText(row(config.MaxChances(), config.MinWin(), reward));
}

void ShipUpdrageCoinsOffer::FixedUpdate() {
  const bool ready = isReadyAds();
  SendAnalytics(ready);
  isNotADS = !ready;
  if (engine::GameObject* loading = adLoading.Get(); loading && loading->ActiveSelf() == ready)
    loading->SetActive(!ready);
  ChancesAndMultipliers();
  if (state == StateTimer::Ready) {
    SetTimerShown(false);
    SetButtonUsable(true);
  } else {
    SetTimerShown(true);
    SetButtonUsable(currentCap > 0);
    // Has to come last: once the cooldown is over it enables the button and hides the label, which
    // the two calls above would undo.
    TimerUpdate();
  }
}

void ShipUpdrageCoinsOffer::Update() {
  if (popupLeft_ <= 0.0f) return;
  popupLeft_ -= runtime().Clock().DeltaTime();
  if (popupLeft_ <= 0.0f)
    if (engine::GameObject* popup = popapPanel.Get()) popup->SetActive(false);
}

bool ShipUpdrageCoinsOffer::isReady() const {
  const uint64_t now = NowTicks();
  // 10000 ticks make a millisecond. With the clock set back behind lastOpen the elapsed time
  // counts as 0, as the unsigned subtraction would otherwise wrap to a huge value.
  const double elapsedMs = now > lastOpen ? static_cast<double>((now - lastOpen) / 10000) : 0.0;
  // Strictly below zero: with a cooldown of 60000 ms, 60000 elapsed still waits and 60001 is
  // ready.
  return (static_cast<double>(currentDisableTime) - elapsedMs) / 1000.0 < 0.0;
}

// 3725 seconds give 1 hour, 02 minutes and 05 seconds; the hours are not padded.
std::string ShipUpdrageCoinsOffer::TimerText(int seconds) {
  const int h = seconds / 3600;
  const int m = (seconds - h * 3600) / 60;
  const int s = (seconds - h * 3600) % 60;
  return Vorlane::getLocalizedString("coin_chest_reward_next") + " " + std::to_string(h) +
         Vorlane::getLocalizedString("utils_timer_hour") + " " + TwoDigits(m) +
         Vorlane::getLocalizedString("utils_timer_minute") + " " + TwoDigits(s) +
         Vorlane::getLocalizedString("utils_timer_second") + " ";
}

void ShipUpdrageCoinsOffer::TimerUpdate() {
  if (isReady()) {
    // Arms Click again, so the next tap starts a new cooldown. Until then lastOpen stays as it is
    // and this branch runs on every fixed step.
    isFirstClick = true;
    currentCap = Config().ChestCapOffer();
    StoreCap();
    UpdateUI();
    SetButtonUsable(true);
    SetTimerShown(false);
    return;
  }
  const uint64_t now = NowTicks();
  const double elapsedMs = now > lastOpen ? static_cast<double>((now - lastOpen) / 10000) : 0.0;
  const int remaining =
      static_cast<int>((static_cast<double>(currentDisableTime) - elapsedMs) / 1000.0);
  if (engine::Text* label = timerText.Get()) label->SetText(TimerText(remaining));
}

void ShipUpdrageCoinsOffer::ShowRewardAds() {
  // isNotADS dates from the last FixedUpdate. Without an advert or a view left, the tap takes
  // nothing from the stock.
  if (isNotADS || currentCap <= 0) return;
  --currentCap;
  StoreCap();
  UpdateUI();
  GameData* data = scene().FindObjectOfType<GameData>(true);
  if (!data) return;
  // The callbacks run later, when the component may be gone, so they ask the Ref for it instead of
  // keeping this.
  const engine::Ref<ShipUpdrageCoinsOffer> self(this);
  data->ShowRewardAds(
      kPlacement,
      [self] {
        if (ShipUpdrageCoinsOffer* live = self.Get()) live->TakeRewardCoin();
      },
      [self] {
        if (ShipUpdrageCoinsOffer* live = self.Get()) live->CloseRewardMain();
      });
}

void ShipUpdrageCoinsOffer::AnimationTextNotADS() {
  if (!isNotADS) return;
  if (engine::Animator* animator = adLoadingAnimator.Get()) animator->SetTrigger("Trigger");
}

void ShipUpdrageCoinsOffer::Click() {
  // The cooldown runs from the first tap of a batch; later taps leave the stored start alone, so
  // using the remaining views does not lengthen the wait.
  if (!isFirstClick) return;
  lastOpen = NowTicks();
  runtime().Prefs().SetString(kLastOpenKey, std::to_string(lastOpen));
  isFirstClick = false;
}

void ShipUpdrageCoinsOffer::TakingGold() {
  const float multiplier = Config().CheckChances();
  coinOfferReward = multiplier * static_cast<float>(coinReward());
  // Rounded up: 1.5 times 101 is 151.5 and pays 152.
  const int coins = static_cast<int>(std::ceil(coinOfferReward));
  if (Wallet* wallet = Wallet::Instance()) wallet->Increase(Currency::Gold, coins, "ads", true);
}

void ShipUpdrageCoinsOffer::TakeRewardCoin() {
  TakingGold();
  // With a view used, the Timer state makes FixedUpdate run the cooldown, which counts from the
  // tap stored in lastOpen, not from this payout.
  if (currentCap != Config().ChestCapOffer()) state = StateTimer::Timer;
  OnCoinsTaken.Raise();
  if (engine::Text* label = popapCoinsText.Get())
    label->SetText(HealthBar::FormatNumber(coinOfferReward));
  if (engine::GameObject* popup = popapPanel.Get()) popup->SetActive(true);
  popupLeft_ = kPayoutPopupSeconds;
}

}  // namespace game
