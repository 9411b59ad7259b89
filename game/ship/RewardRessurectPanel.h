#pragma once
// Player ship: the revive offer after a sinking with barrels on board. It counts down timerRes
// seconds on a label and a radial fill; its button asks for a rewarded advert, and a watched
// advert revives the ship where it sank with its cargo. Declining, skipping the advert or letting
// the countdown run out respawns the ship at home (CharacterHealth.Die). While no advert is ready
// the button shows the loading look instead and does nothing but play its animation.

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

class CharacterHealth;

class RewardRessurectPanel : public engine::Component {
 public:
  /// The countdown label.
  engine::Ref<engine::Text> Timer;
  /// Seconds the offer stays open, and seconds left.
  float timerRes = 7.0f;
  float timerCurrentRes = 0.0f;
  /// The advert button's label and icon, shown while an advert is ready.
  engine::Ref<engine::Text> buttonText;
  engine::Ref<engine::GameObject> popupIcon;
  /// The "advert loading" look, its label and its animation.
  engine::Ref<engine::GameObject> adLoading;
  engine::Ref<engine::Text> adLoadingText;
  engine::Ref<engine::Animator> adLoadingAnimator;
  /// "barrels/hold".
  engine::Ref<engine::Text> barrelCount;
  /// The radial fill that empties with the countdown.
  engine::Ref<engine::Image> loadingBarAnimations;
  /// The header and the decline button's label.
  engine::Ref<engine::Text> header;
  engine::Ref<engine::Text> keepText;
  /// The advert button, the loading look's button and the decline button.
  engine::Ref<engine::Button> reviveButton;
  engine::Ref<engine::Button> loadingButton;
  engine::Ref<engine::Button> closeButton;
  /// The fill starts full at the next frame.
  bool isNewDie = true;
  /// No advert is ready.
  bool isNotADS = false;

  static constexpr std::string_view kPlacement = "ad_rewarded_revive";

  /// The advert button (nothing while no advert is ready).
  void Revive();
  /// The decline button, or a skipped advert: respawn at home.
  void Close();
  /// The advert was watched: revive in place.
  void ReviveCharacter();
  /// Respawn at home and close.
  void RespawnCharacter();
  /// A tap on the loading look plays its animation.
  void AnimationTextNotADS();
  /// A revive advert is ready.
  bool isReadyAds() const;
  /// The ship's hold size.
  int HoldSize() const;
  /// The offer is open.
  bool IsOpen() const;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  CharacterHealth* Health() const;
  void ClosePanel();
  void RefreshAdvertLook();

  engine::EventToken reviveToken_;
  engine::EventToken loadingToken_;
  engine::EventToken closeToken_;
};

}  // namespace game
