#pragma once
// Missions: the island-arrival popup. It greets the player once per island position
// ("WasAlreadyPP" + island number) with the sea's name, its coin bonus and a few keys or
// crystals, paid when the player closes it, so only a popup that was shown pays. The first
// island has no greeting.
//
// The component sits on an always-active holder so it can decide on scene start; `window` is
// what is shown and hidden.

#include <string>
#include <string_view>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class OrderIslandConfig;
class RewardPopupContent;

class RewardPopup : public engine::Component {
 public:
  /// Key prefix of the shown flag.
  static constexpr std::string_view wasAlreadyPP = "WasAlreadyPP";

  /// The popup itself.
  engine::Ref<engine::GameObject> window;
  /// The island position it greets (set when shown).
  int IsLandNumber = 0;
  /// The amounts drawn for this greeting.
  int crystal = 0;
  int key = 0;
  engine::Ref<engine::Text> islandName;
  engine::Ref<engine::Text> coinBonus;
  engine::Ref<engine::Text> coinBonusCaption;
  engine::Ref<engine::GameObject> crystalPanel;
  engine::Ref<engine::GameObject> keyPanel;
  engine::Ref<engine::Text> crystalTxt;
  engine::Ref<engine::Text> keyTxt;
  /// Labels: "new island" and "tap to continue".
  engine::Ref<engine::Text> newIslandTxt;
  engine::Ref<engine::Text> tapToContinueTxt;
  /// The close button (the whole popup is one).
  engine::Ref<engine::Button> closeButton;
  /// The description bubbles (RewardPopup.Content); may be none.
  engine::Ref<RewardPopupContent> Content;

  /// Decides on scene start: shows the popup on a first visit of the island position (and
  /// stores that), hides it on a later one.
  void ForMissions();
  /// Hides the shown popup, pays its gift ("pickup") and reports "enter_button_pressed".
  void Close();
  /// Hides the popup without a report or a gift (a resumed game is not greeted).
  void Hide();
  bool IsShown() const;
  /// The shown flag's key, "WasAlreadyPP" + island number.
  static std::string ShownKey(int islandNumber);

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Shown();
  const OrderIslandConfig& OrderConfig() const;

  engine::EventToken token_;
  // What closing the shown popup pays.
  int grantCrystal_ = 0;
  int grantKey_ = 0;
};

}  // namespace game
