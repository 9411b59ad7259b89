#pragma once
// Offers: the coin chest on the shipyard's upgrade panel. The player may watch up to a batch of
// rewarded adverts in a row; each opens a chest paying the ship level's advert reward times one
// of three multipliers drawn at random (the panel shows the chances and payouts). The first tap
// of a batch starts the cooldown; when it has run out the batch is refilled. The chests left
// ("CurrentCapPP") and the cooldown's start ("lastOpen", 100 ns ticks of the UTC clock) are
// stored, so a partly used batch comes back with its countdown after a restart.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/FieldVisitor.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/offers/UpgradeChestConfig.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// Whether the chest is counting down to a refill (Timer) or has never been opened (Ready).
enum class StateTimer { Timer = 0, Ready = 1 };

class ShipUpdrageCoinsOffer : public engine::Component {
 public:
  static constexpr std::string_view kPlacement = "ad_rewarded_chest_in_shipyard";
  static constexpr std::string_view kCurrentCapKey = "CurrentCapPP";
  static constexpr std::string_view kFirstOfferKey = "FirstOfferPP";
  static constexpr std::string_view kTimerStateKey = "TimerStatePP";
  static constexpr std::string_view kLastOpenKey = "lastOpen";
  /// Seconds the payout popup stays up.
  static constexpr float kPayoutPopupSeconds = 2.0f;

  /// Raised after every payout, so the upgrade panel can refresh its values.
  static inline engine::Event<> OnCoinsTaken;

  /// Name of the chest table (assets/tables/<name>.json).
  std::string upgradeChestConfig = std::string(UpgradeChestConfig::kDefaultName);
  engine::Ref<engine::Button> buttonAD;
  /// The "advert loading" look and its label's animation.
  engine::Ref<engine::GameObject> adLoading;
  engine::Ref<engine::Text> adLoadingText;
  engine::Ref<engine::Animator> adLoadingAnimator;
  engine::Ref<engine::Text> quantityText;
  engine::Ref<engine::Text> timerText;
  engine::Ref<engine::Text> maxChancesText;
  engine::Ref<engine::Text> midChancesText;
  engine::Ref<engine::Text> minChancesText;
  engine::Ref<engine::GameObject> popapPanel;
  engine::Ref<engine::Text> popapCoinsText;
  engine::Ref<engine::Text> coinChestTxt;
  engine::Ref<engine::Text> buttonTxt;

  // --- state ---
  float coinOfferReward = 0.0f;
  int currentCap = 2;
  StateTimer state = StateTimer::Ready;
  uint64_t lastOpen = 0;
  int inxedOffer = 0;
  /// The cooldown in milliseconds.
  float currentDisableTime = 0.0f;
  bool isNotADS = true;
  bool isFirstClick = true;
  bool isAnalyticsSended = false;

  UpgradeChestConfig& Config();
  /// The ship level's advert reward.
  int coinReward() const;
  bool isReadyAds() const;
  int maxCap() { return Config().ChestCapOffer(); }
  int showTime() { return Config().ChestCooldownShowSec(); }

  /// The tap, in this order: ShowRewardAds, AnimationTextNotADS, Click.
  void ShowRewardAds();
  void AnimationTextNotADS();
  void Click();
  /// A watched advert: TakingGold, the Timer state, the panel refresh, the payout popup.
  void TakeRewardCoin();
  /// Draws the multiplier and credits the payout (rounded up).
  void TakingGold();
  /// The cooldown has run out.
  bool isReady() const;
  /// Refills a run-out cooldown, otherwise shows the countdown.
  void TimerUpdate();
  void UpdateUI();
  /// The three chance labels.
  void ChancesAndMultipliers();
  /// Reports the offer once per showing.
  void SendAnalytics(bool isAdsAvailable);
  void CloseRewardMain() {}
  /// The countdown text of `seconds` remaining (hours, then two-digit minutes and seconds).
  static std::string TimerText(int seconds);

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;

 private:
  uint64_t NowTicks() const;
  void StoreCap();
  void SetButtonUsable(bool usable);
  void SetTimerShown(bool shown);

  std::shared_ptr<UpgradeChestConfig> config_;
  engine::EventToken clickToken_;
  engine::EventToken loadingToken_;
  float popupLeft_ = 0.0f;
};

}  // namespace game

template <>
struct engine::EnumTraits<game::StateTimer> {
  static constexpr EnumName kNames[] = {{0, "Timer"}, {1, "Ready"}};
};
