#pragma once
// Offers: free rum for rewarded adverts, on the crew screen. A stock of free views
// ("allow_count_ads_free_rum") is refilled by one per period up to the remote maximum; the
// timer runs while the panel is open and is made up from the stored closing time when it opens
// again, so it also refills while the panel is closed or the game is not running. One view pays
// the rum-reward row of the best five pirates' level sum.

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class RumAdsOffer : public engine::Component {
 public:
  static constexpr std::string_view kPlacement = "ad_rewarded_get_free_rum";
  static constexpr std::string_view kTimerKey = "rum_timer";
  static constexpr std::string_view kFirstSessionKey = "first_ses";

  /// Seconds until the next refill, and the period.
  float timer = 0.0f;
  float startTotalSeconds = 0.0f;
  engine::Ref<engine::Text> timerTxt;
  /// Name of the refill period's table.
  std::string freeRumConfig = "free_rum_config";
  engine::Ref<engine::Text> countAvailibleAds;
  engine::Ref<engine::Text> freeRumCount;
  engine::Ref<engine::GameObject> buttonImageReady;
  engine::Ref<engine::GameObject> adLoading;
  engine::Ref<engine::GameObject> adLoadTxt;
  engine::Ref<engine::Button> adsButton;
  engine::Ref<engine::Text> getFreeRumTxt;
  engine::Ref<engine::GameObject> content;
  /// The panel's key in the time store (one panel for the whole game, so a fixed id).
  int id = 9301;

  int seconds() const;
  int minutes() const;
  int hours() const;
  /// The remote maximum of views held.
  static int maxCount();
  static float savedTimer();
  static void SetSavedTimer(float value);
  static bool isFirstSession();
  static void SetIsFirstSession(bool value);

  void UpdateCountValue();
  void RecalculateTimer();
  /// The sum of the best five pirates' levels (from 0; 0 without a crew).
  int GetLevelRumReward() const;
  /// The rum one view pays.
  int RumForOneView() const;
  void UpdateTimer(float deltaTime);
  void CheckRadyAds();
  void WatchFreeRumAds();
  void GetFreeRum();
  /// A watched view: one view fewer, `rum` to the wallet; `panel` (may be gone) redraws.
  static void GrantFreeRum(int rum, RumAdsOffer* panel);

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  int Period() const;
  void RefreshRewardLabel();
  void RefreshTimerLabel();
  void StoreClosing();

  engine::Subscription upgraded_;
  engine::EventToken clickToken_;
};

}  // namespace game
