/*
 * Times the gift offer, shows its kind and amount, and pays it after a rewarded advert.
 * FixedUpdate moves state between Closed and Opened, and ShowRewardMain ends the offer early by
 * opening the panel. From there ShowRewardAds requests the advert, whose callback reaches Grant to
 * credit the wallet, fly the icons and close the panel. The kind is held in the config and read
 * through Kind and Placement, so it must be settled by CheckTypeReward before the offer is
 * reported or an advert requested. ResetTimers must refill the display time for a new offer.
 */
#include "game/offers/GiftPopup.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsWrap.h"
#include "game/core/GameData.h"
#include "game/core/TableLoader.h"
#include "game/core/Wallet.h"
#include "game/offers/GiftPopupOffer.h"
#include "game/publisher/Vorlane.h"
#include "game/ship/ShipProgressConfig.h"
#include "game/ui/FlyingIcons.h"

namespace game {

void GiftPopup::Fields(engine::FieldVisitor& v) {
  v.Field("RewardText", RewardText);
  v.Field("BarText", BarText);
  v.Field("RewardMain", RewardMain);
  v.Field("giftPopupOffer", giftPopupOffer);
  v.Field("TimeBar", TimeBar);
  v.Field("CoinSprite", CoinSprite);
  v.Field("BlackCoinSprite", BlackCoinSprite);
  v.Field("RewardImage", RewardImage);
  v.Field("RewardImageMain", RewardImageMain);
  v.Field("TakeRewardButton", TakeRewardButton);
  v.Field("wacthTxt", wacthTxt);
  v.Field("adLoading", adLoading);
  v.Field("loadingButton", loadingButton);
  v.Field("adLoadingText", adLoadingText);
  v.Field("adLoadingAnimator", adLoadingAnimator);
  v.Field("closeButton", closeButton);
  v.Field("headerText", headerText);
  v.Field("mainHeaderText", mainHeaderText);
  v.Field("mainDescriptionText", mainDescriptionText);
  v.Field("rewardLabelText", rewardLabelText);
  v.Field("blackMarkUI", blackMarkUI);
  v.Field("coinUI", coinUI);
  v.Field("coinMoveCurve", coinMoveCurve);
  v.Field("rewardConfig", rewardConfig);
}

// Loads the table on first use and keeps it. The const methods cannot load it and read config_
// directly, so they rely on Awake having called this.
RewardOfferConfig& GiftPopup::Config() {
  if (!config_) config_ = TableLoader::Load<RewardOfferConfig>(rewardConfig);
  return *config_;
}

void GiftPopup::Awake() {
  state = StateGift::Closed;
  showTime = Config().ShowTime();
  currentAppearTimer = currentDisableTime = 0.0f;
  currentInitalCooldown = currentFirstStartCooldown = 0.0f;
  if (GiftPopupOffer* offer = giftPopupOffer.Get()) {
    // A link already set on the button is kept; only an empty one is pointed at this popup.
    if (!offer->gift) offer->gift = this;
    offerToken_ = offer->OnGiftPopupOfferOpened.Subscribe([this] { SendEventOffer(); });
  }
  if (engine::Button* button = TakeRewardButton.Get())
    watchToken_ = button->AddListener([this] { ShowRewardAds(); });
  if (engine::Button* button = loadingButton.Get())
    loadingToken_ = button->AddListener([this] { AnimationTextNotADS(); });
  if (engine::Button* button = closeButton.Get())
    closeToken_ = button->AddListener([this] { CloseRewardMain(); });
}

void GiftPopup::Start() {
  auto set = [](const engine::Ref<engine::Text>& label, std::string_view key) {
    if (engine::Text* text = label.Get()) text->SetText(Vorlane::getLocalizedString(key));
  };
  set(headerText, "free_gold_popup_header");
  set(mainHeaderText, "free_gold_main_popup_header");
  set(mainDescriptionText, "free_gold_main_popup_description");
  set(wacthTxt, "free_gold_main_popup_wacth_ad");
  set(rewardLabelText, "mission_ui_reward");
  set(adLoadingText, "notification_ads_is_loading");
}

// The handlers capture this, so they must be removed from the button and the offer before the
// popup goes.
void GiftPopup::OnDestroy() {
  if (GiftPopupOffer* offer = giftPopupOffer.Get())
    offer->OnGiftPopupOfferOpened.Unsubscribe(offerToken_);
  if (engine::Button* button = TakeRewardButton.Get()) button->RemoveListener(watchToken_);
  if (engine::Button* button = loadingButton.Get()) button->RemoveListener(loadingToken_);
  if (engine::Button* button = closeButton.Get()) button->RemoveListener(closeToken_);
}

// Read afresh from the current ship level on each call, for the labels and again for the payment,
// so a level gained in between changes what is paid.
int GiftPopup::coinReward() const {
  return TableLoader::Load<ShipProgressConfig>(ShipProgressConfig::kDefaultName)
      ->GetClampedAdsRewardByLevel(GameData::GetShipLevel());
}

int GiftPopup::blackMarkReward() const {
  return TableLoader::Load<ShipProgressConfig>(ShipProgressConfig::kDefaultName)
      ->GetClampedAdsRewardByLevelBlackMark(GameData::GetShipLevel());
}

TypeReward GiftPopup::Kind() const {
  // Before the table is loaded the kind counts as Coin, which also makes Placement return the coin
  // placement.
  return config_ ? config_->typeReward : TypeReward::Coin;
}

std::string_view GiftPopup::Placement() const {
  return Kind() == TypeReward::BlackCoin ? kBlackMarkPlacement : kCoinPlacement;
}

bool GiftPopup::IsRewardMainOpen() const {
  const engine::GameObject* panel = RewardMain.Get();
  return panel && panel->ActiveSelf();
}

bool GiftPopup::isAllowShowOffer() const {
  // Without a table no offer may open. Below, the cooldown must be exceeded: with 60 seconds set,
  // exactly 60 is still too early.
  if (!config_) return false;
  const RewardOfferConfigData& data = config_->Data();
  if (GameData::isFirstGame())
    return currentFirstStartCooldown > static_cast<float>(data.startFirstCooldownSec);
  return currentInitalCooldown > static_cast<float>(data.initialCooldownSec);
}

void GiftPopup::SetOfferVisible(bool visible) {
  GiftPopupOffer* offer = giftPopupOffer.Get();
  // FixedUpdate calls this on every step, so the object is touched only when its state really
  // changes.
  if (offer && offer->gameObject().ActiveSelf() != visible) offer->gameObject().SetActive(visible);
}

void GiftPopup::FixedUpdate() {
  const float dt = runtime().Clock().FixedDeltaTime();
  if (state == StateGift::Closed) {
    SetOfferVisible(false);
    // The wait goes on counting while the cooldown blocks the offer. With showTime 40 and a
    // cooldown of 120, the offer opens soon after 120 seconds, not after 160.
    currentAppearTimer += dt;
    // The first offer of a scene also waits out the cooldown, so a new player is not offered a
    // gift in the opening minutes.
    if (currentAppearTimer >= static_cast<float>(showTime) && isAllowShowOffer()) {
      state = StateGift::Opened;
      currentAppearTimer = 0.0f;
      // Draws the length of the next wait now; it applies once this offer has ended.
      showTime = Config().ShowTime();
    }
  }
  if (IsRewardMainOpen()) RefreshAdvertLook();
  // Both cooldowns run in either state and are not reset when an offer closes, so once passed they
  // no longer hold back later offers.
  currentFirstStartCooldown += dt;
  currentInitalCooldown += dt;
  // The wait also runs behind an open panel, so an offer may become Opened there; its button and
  // countdown then start when the panel closes.
  if (state == StateGift::Opened && !IsRewardMainOpen()) {
    SetOfferVisible(true);
    // Needs a ResetTimers call since the last offer ran out. Otherwise the time left is already
    // zero or less and the offer closes in this same step.
    currentDisableTime -= dt;
    if (engine::Slider* bar = TimeBar.Get()) bar->SetValueWithoutNotify(currentDisableTime);
    if (currentDisableTime <= 0.0f) {
      state = StateGift::Closed;
      currentAppearTimer = 0.0f;
    }
  }
}

void GiftPopup::ResetTimers() {
  const float length = static_cast<float>(Config().LengthTimeOffer());
  // Time left and the bar's maximum start equal, so the bar begins full and FixedUpdate drains it.
  currentDisableTime = length;
  if (engine::Slider* bar = TimeBar.Get()) {
    bar->SetMaxValue(length);
    bar->SetValueWithoutNotify(length);
  }
}

void GiftPopup::CheckTypeReward() {
  // Chosen once and used for both sprite and amount, so the icons and the number agree.
  const TypeReward kind = Config().ChoiceTypeReward();
  const std::string& sprite = kind == TypeReward::BlackCoin ? BlackCoinSprite : CoinSprite;
  for (const engine::Ref<engine::Image>& ref : RewardImage)
    if (engine::Image* image = ref.Get()) image->SetSprite(sprite);
  if (engine::Image* image = RewardImageMain.Get()) image->SetSprite(sprite);
  const int amount = kind == TypeReward::BlackCoin ? blackMarkReward() : coinReward();
  const std::string text = std::to_string(amount);
  if (engine::Text* label = RewardText.Get()) label->SetText(text);
  if (engine::Text* label = BarText.Get()) label->SetText(text);
}

void GiftPopup::SendEventOffer() {
  // Reports the placement of the kind held at this moment, so a kind chosen after the event would
  // be reported under the earlier one.
  AnalyticsWrap::SendRewardedOfferEvent(Placement());
  RefreshAdvertLook();
}

void GiftPopup::RefreshAdvertLook() {
  const bool ready = Vorlane::isRewardedAvailable(Placement());
  // Kept for the button handlers: ShowRewardAds refuses while it is set, and AnimationTextNotADS
  // plays only then.
  isNotADS = !ready;
  // The watch label and the loading look are opposites. This runs on each physics step while the
  // panel is open, so they are switched only on a change.
  if (engine::Text* label = wacthTxt.Get(); label && label->gameObject().ActiveSelf() != ready)
    label->gameObject().SetActive(ready);
  if (engine::GameObject* loading = adLoading.Get(); loading && loading->ActiveSelf() == ready)
    loading->SetActive(!ready);
}

void GiftPopup::ShowRewardMain() {
  if (engine::GameObject* panel = RewardMain.Get()) panel->SetActive(true);
  SetOfferVisible(false);
  // Opening the panel uses up the offer. The appear timer was zeroed when the offer opened, so a
  // full new wait starts from here.
  state = StateGift::Closed;
  RefreshAdvertLook();
}

void GiftPopup::ShowRewardAds() {
  // Readiness may have changed since the last physics step, so it is checked again just before the
  // request.
  RefreshAdvertLook();
  if (isNotADS) return;
  GameData* data = scene().FindObjectOfType<GameData>(true);
  if (!data) return;
  // The popup may be destroyed while the advert plays, so the callbacks hold a reference and test
  // it instead of capturing this.
  const engine::Ref<GiftPopup> self(this);
  // Fixed at the moment of the request, so the currency paid matches the placement asked for even
  // if the kind changes before the callback.
  const bool blackMarks = Kind() == TypeReward::BlackCoin;
  data->ShowRewardAds(
      Placement(),
      [self, blackMarks] {
        GiftPopup* live = self.Get();
        if (!live) return;
        if (blackMarks) {
          live->TakeRewardBlackMark();
        } else {
          live->TakeRewardCoin();
        }
      },
      [self] {
        // This callback closes the panel and pays nothing.
        if (GiftPopup* live = self.Get()) live->CloseRewardMain();
      });
}

void GiftPopup::CloseRewardMain() {
  // Leaves state alone: ShowRewardMain has already set it to Closed, so the next wait is running.
  if (engine::GameObject* panel = RewardMain.Get(); panel && panel->ActiveSelf())
    panel->SetActive(false);
}

void GiftPopup::AnimationTextNotADS() {
  if (!isNotADS) return;
  if (engine::Animator* animator = adLoadingAnimator.Get()) animator->SetTrigger("Trigger");
}

void GiftPopup::TakeRewardCoin() {
  Grant(Currency::Gold, coinReward());
}

void GiftPopup::TakeRewardBlackMark() {
  Grant(Currency::BlackMark, blackMarkReward());
}

void GiftPopup::Grant(Currency currency, int amount) {
  // The credit comes before the flight and does not depend on it, so a missing ship or canvas
  // costs the player nothing.
  if (Wallet* wallet = Wallet::Instance()) wallet->Increase(currency, amount, "ads", false);
  GameData* data = scene().FindObjectOfType<GameData>(true);
  engine::GameObject* ship = data ? data->character.Get() : nullptr;
  FlyingIcons::Settings flight;
  flight.currency = currency;
  flight.count = amount;
  if (ship) {
    const engine::Ref<engine::GameObject> source(ship);
    flight.start = FlyingIcons::WorldToScreen(ship->transform().Position());
    // Lets the start point follow the moving ship. If the ship is destroyed during the flight, the
    // position saved at the start is used instead.
    flight.followStart = [source, start = flight.start] {
      const engine::GameObject* live = source.Get();
      return live ? FlyingIcons::WorldToScreen(live->transform().Position()) : start;
    };
  }
  // Currencies other than BlackMark take the coin look, so a new kind of reward needs its own case
  // here.
  const engine::TemplateRef& look = currency == Currency::BlackMark ? blackMarkUI : coinUI;
  flight.iconTemplate = look.Get();
  if (engine::Canvas* canvas = data ? data->canvas.Get() : nullptr)
    flight.parent = &canvas->transform();
  flight.durationRange = {0.7f, 1.3f};
  flight.pivotOffsetMin = {300.0f, 300.0f};
  flight.pivotOffsetMax = {400.0f, 400.0f};
  flight.redrawPivot = true;
  flight.progressCurve = coinMoveCurve;
  // The settings are moved away here and must not be read afterwards.
  FlyingIcons::Fly(std::move(flight));
  CloseRewardMain();
}

}  // namespace game
