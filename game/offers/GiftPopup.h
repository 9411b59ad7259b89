#pragma once
// Offers: the gift offer. At random intervals the gift button (GiftPopupOffer) shows for a while
// with a shrinking time bar; a tap opens the gift panel, which offers gold or black marks (black
// marks only once the academy is built) for a rewarded advert. The amount is the ship level's
// advert reward. Nothing is stored: every island load starts a new wait.
//
// Timing runs every physics step: Closed counts up to showTime, then Opened shows the button for
// lengthTimeOffer. While the panel is open the button stays hidden and its bar is paused. The
// first offer of a scene also waits for isAllowShowOffer (the first-game or initial cooldown).

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/Currency.h"
#include "game/offers/RewardOfferConfig.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class GiftPopupOffer;

/// Whether the gift button is waiting to show (Closed) or showing (Opened).
enum class StateGift { Closed = 0, Opened = 1 };

class GiftPopup : public engine::Component {
 public:
  static constexpr std::string_view kCoinPlacement = "ad_rewarded_get_free_coin";
  static constexpr std::string_view kBlackMarkPlacement = "ad_rewarded_get_free_black_mark";

  // --- widgets ---
  /// Amount labels of the panel and of the button.
  engine::Ref<engine::Text> RewardText;
  engine::Ref<engine::Text> BarText;
  /// The gift panel.
  engine::Ref<engine::GameObject> RewardMain;
  /// The gift button.
  engine::Ref<GiftPopupOffer> giftPopupOffer;
  /// The button's time bar.
  engine::Ref<engine::Slider> TimeBar;
  /// Sprites of the two kinds.
  std::string CoinSprite = "icon_gold";
  std::string BlackCoinSprite = "icon_black_mark";
  /// Icons that show the kind (the button's) and the panel's big icon.
  std::vector<engine::Ref<engine::Image>> RewardImage;
  engine::Ref<engine::Image> RewardImageMain;
  /// The panel's watch button and its label.
  engine::Ref<engine::Button> TakeRewardButton;
  engine::Ref<engine::Text> wacthTxt;
  /// The "advert loading" look over the watch button, its button and its label's animation.
  engine::Ref<engine::GameObject> adLoading;
  engine::Ref<engine::Button> loadingButton;
  engine::Ref<engine::Text> adLoadingText;
  engine::Ref<engine::Animator> adLoadingAnimator;
  /// The panel's close button.
  engine::Ref<engine::Button> closeButton;
  /// Header of the button, and header and description of the panel.
  engine::Ref<engine::Text> headerText;
  engine::Ref<engine::Text> mainHeaderText;
  engine::Ref<engine::Text> mainDescriptionText;
  engine::Ref<engine::Text> rewardLabelText;
  /// Flying icons of the two kinds (none: a plain image of the currency).
  engine::TemplateRef blackMarkUI;
  engine::TemplateRef coinUI;
  /// Progress of a flying icon over its flight.
  engine::AnimationCurve coinMoveCurve;
  /// Name of the gift table (assets/tables/<name>.json).
  std::string rewardConfig = std::string(RewardOfferConfig::kDefaultName);

  // --- state ---
  StateGift state = StateGift::Closed;
  int showTime = 0;
  float currentAppearTimer = 0.0f;
  float currentDisableTime = 0.0f;
  float currentInitalCooldown = 0.0f;
  float currentFirstStartCooldown = 0.0f;
  bool isNotADS = false;

  /// The ship level's advert rewards.
  int coinReward() const;
  int blackMarkReward() const;
  /// The kind of the offer on show.
  TypeReward Kind() const;
  /// The placement of the offer on show.
  std::string_view Placement() const;

  /// The gift button's tap: opens the panel, hides the button, back to Closed.
  void ShowRewardMain();
  /// The panel's watch button: asks for the advert of the kind (nothing while none is ready).
  void ShowRewardAds();
  void CloseRewardMain();
  /// A tap on the loading look plays its animation.
  void AnimationTextNotADS();
  /// The bar's maximum and the time left become lengthTimeOffer.
  void ResetTimers();
  /// Draws the kind and shows its icons and amount.
  void CheckTypeReward();
  /// Reports the offer and refreshes the advert look.
  void SendEventOffer();
  /// Whether enough time has passed since the scene started: startFirstCooldownSec in the
  /// player's first game, initialCooldownSec otherwise.
  bool isAllowShowOffer() const;
  /// The advert was watched: credits the amount and flies the icons.
  void TakeRewardCoin();
  void TakeRewardBlackMark();
  /// The panel is open.
  bool IsRewardMainOpen() const;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  RewardOfferConfig& Config();
  void RefreshAdvertLook();
  void SetOfferVisible(bool visible);
  void Grant(Currency currency, int amount);

  std::shared_ptr<RewardOfferConfig> config_;
  engine::EventToken offerToken_;
  engine::EventToken watchToken_;
  engine::EventToken loadingToken_;
  engine::EventToken closeToken_;
};

}  // namespace game

template <>
struct engine::EnumTraits<game::StateGift> {
  static constexpr EnumName kNames[] = {{0, "Closed"}, {1, "Opened"}};
};
