#pragma once
// Enemies: the skip offer, one per scene (GameData.rewardSkipTimePanel). The skip zone of a
// waiting spawn point opens it with the enemy's picture, name and countdown; its button asks for
// a rewarded advert, and a watched advert moves that spawn point's stored death time 30 minutes
// earlier, which every spawn point hears (GameData.OnTimeSkipped). While no advert is ready the
// button shows the loading look instead and does nothing but play its animation.

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class RewardSkipTimePanel : public engine::Component {
 public:
  /// The enemy's picture.
  engine::Ref<engine::Image> itemIcon;
  /// The button's label ("Skip 30:00").
  engine::Ref<engine::Text> buttonTextSkip;
  /// The countdown label.
  engine::Ref<engine::Text> currentTime;
  /// The header and the name label (both show the enemy's name).
  engine::Ref<engine::Text> header;
  engine::Ref<engine::Text> nameEnemy;
  /// The "back from the deep in" label.
  engine::Ref<engine::Text> willReturnText;
  /// The "advert loading" look, its label and its animation.
  engine::Ref<engine::GameObject> adLoading;
  engine::Ref<engine::Text> adLoadingText;
  engine::Ref<engine::Animator> adLoadingAnimator;
  /// The skip button, the loading look's button and the close button.
  engine::Ref<engine::Button> skipButton;
  engine::Ref<engine::Button> loadingButton;
  engine::Ref<engine::Button> closeButton;
  /// The spawn point the panel shows.
  int spawnPointId = 0;
  /// No advert is ready.
  bool isNotADS = false;

  /// The placement of the skip advert and the time it takes off.
  static constexpr std::string_view kPlacement = "ad_rewarded_skip_30_min";
  static constexpr double kSkipMinutes = 30.0;

  /// Stores the id, sets the picture and opens the panel.
  void Show(int instanceId, std::string_view iconUI);
  /// Stores the id and shows the countdown.
  void ShowCurrentTimer(int instanceId, std::string_view currentTimer);
  /// Stores the id and writes the name to the header and the name label.
  void ShowNameEnemy(int instanceId, std::string_view name);
  /// Closes when open.
  void Close();
  /// Closes only when showing that spawn point.
  void Close(int instanceId);
  /// The button: asks for the advert (nothing while none is ready) and closes.
  void SkipTime();
  /// The advert was watched: the shown spawn point's wait loses 30 minutes.
  void SkipTimer();
  /// A tap on the loading look plays its animation.
  void AnimationTextNotADS();
  /// A rewarded advert for the skip is ready.
  bool isReadySkipAds() const;
  /// The panel is open.
  bool IsOpen() const;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void SkipTimerFor(int id);
  void RefreshAdvertLook();

  engine::EventToken skipToken_;
  engine::EventToken loadingToken_;
  engine::EventToken closeToken_;
};

}  // namespace game
