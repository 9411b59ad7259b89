#pragma once
// The bottom panel of the HUD: its tabs (the sea map toggle, the bank, the ship, the crew, the
// settings and a locked tab that only says "coming soon") and their captions. The bank tab opens
// the bank's chest choice, the crew tab the crew, the map tab the sea map; the ship tab opens
// the shipyard's upgrade popup once the shipyard is built, and otherwise says to build it.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class BottomPanel : public engine::Component {
 public:
  /// Seconds the "coming soon" label stays.
  static constexpr float kComingSoonSeconds = 0.7f;
  /// Name of the crew button's hint object (shown by SetActiveCrewTutorIndicator).
  static constexpr const char* kCrewTutorIndicatorName = "TutorIndicator";

  /// The sea map tab (with a ToggleTween on its object).
  engine::Ref<engine::Toggle> mapToggle;
  /// The locked tab.
  engine::Ref<engine::Button> lockedButton;
  /// The "coming soon" label created on the locked tab (its first label shows the text).
  engine::TemplateRef comingSoonText;
  /// The crew tab.
  engine::Ref<engine::GameObject> buttonCrew;
  /// The bank and ship tabs (the crew tab is buttonCrew's button).
  engine::Ref<engine::Button> buttonBank;
  engine::Ref<engine::Button> buttonShip;
  /// Captions of the bank, ship, map, locked and settings tabs, and our crew tab's.
  engine::Ref<engine::Text> bootmPanelChest;
  engine::Ref<engine::Text> bottomPanelShip;
  engine::Ref<engine::Text> bootomPanelMap;
  engine::Ref<engine::Text> bottomPanelLocket;
  engine::Ref<engine::Text> bottomPanelSetting;
  engine::Ref<engine::Text> bottomPanelCrew;

  /// Closes all popups and shows or hides the current-mission area of the missions panel.
  void SetActiveSceneCanvas(bool value);
  /// Shows or hides the crew button's hint.
  void SetActiveCrewTutorIndicator(bool value);
  /// Creates the "coming soon" label on the locked tab; it removes itself after 0.7 s.
  void ShowComingSoon();
  /// Turns the map tab on (toggle and its "Switch" animation).
  void SwitchMapTabOn();
  /// The tabs' actions.
  void OnBankTab();
  void OnShipTab();
  void OnCrewTab();
  void OnMapTab();

  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Button* CrewButton() const;
  engine::EventToken lockedToken_, bankToken_, shipToken_, crewToken_, mapToken_;
  bool switching_ = false;
};

}  // namespace game
