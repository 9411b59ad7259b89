#pragma once
// The interface manager: holds the full-screen popups of the island scene and the bottom panel,
// and opens and closes them. Popups of later subsystems are held as plain objects: each is shown
// and hidden as a whole, and those that need setting up are initialised through their component.
// Every operation tolerates a popup the scene does not have.
//
// One popup at a time: showing a popup first closes every other popup and the sea map, except
// the popups of its own family (the bank's three, the crew's two), which open one from another
// and stack. While any popup is shown (however it was opened or closed) the shared backdrop
// beneath the popups dims the HUD and keeps presses off the sea and the panels.

#include <utility>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class BottomPanel;
class SettingPopup;

class UIManager : public engine::Component {
 public:
  /// The marketplace, brothel, academy and shipyard popups.
  engine::Ref<engine::GameObject> exchangeWindow;
  engine::Ref<engine::GameObject> brothelWindow;
  engine::Ref<engine::GameObject> academyPopup;
  engine::Ref<engine::GameObject> boardUpgraadeShipPopup;
  /// The settings popup.
  engine::Ref<SettingPopup> settingPopup;
  /// The bank's three popups.
  engine::Ref<engine::GameObject> bankChooseChestPopup;
  engine::Ref<engine::GameObject> bankOpenChestPopup;
  engine::Ref<engine::GameObject> bankOpenChestCompletePopup;
  /// The crew popups.
  engine::Ref<engine::GameObject> crewPopup;
  engine::Ref<engine::GameObject> crewMemberUpgradePopup;
  /// The bottom panel.
  engine::Ref<BottomPanel> bottomPanel;
  /// Our own: the dimming backdrop under the popups, shown while any popup is.
  engine::Ref<engine::GameObject> backdrop;

  /// The scene's interface manager: the scene transition's one, else the first in the scene
  /// (hidden ones included); nullptr when there is none.
  static UIManager* Find();

  /// Hides the exchange, brothel, academy, ship upgrade and settings popups and the three bank
  /// popups (the crew popups stay as they are).
  void CloseAllPopups();
  /// Shows or hides one popup (showing closes the others, see above).
  void SetActiveSettingPopup(bool value);
  void SetActiveCrewPopup(bool value);
  void SetActiveCrewMemberUpgradePopup(bool value);
  void SetActiveBankChooseChestPopup(bool value);
  /// The building popups, shown by their building zones and the bottom panel's ship tab.
  void SetActiveShipUpgradePopup(bool value);
  void SetActiveExchangeWindow(bool value);
  void SetActiveBrothelWindow(bool value);
  void SetActiveAcademyPopup(bool value);
  /// True while any popup is shown.
  bool IsAnyPopupOpen() const;
  /// Closes every popup, the crew's too (a full screen such as the sea map is opening).
  void CloseEveryPopup();
  /// Shows or hides the open-chest popup; on showing, its component `Popup` (the bank's) is
  /// initialised with `popup.Init(chestType)` once the popup is shown.
  template <class Popup, class ChestType>
  void SetActiveBankOpenChestPopup(bool value, ChestType chestType) {
    if (value) CloseOthers(Family::Bank);
    SetActiveAndInit<Popup>(bankOpenChestPopup, value, chestType);
  }
  /// Shows or hides the popup of awarded pirates; on showing, `popup.Init(characters)`.
  template <class Popup, class Characters>
  void SetActiveBankOpenChestCompletePopup(bool value, const Characters& characters) {
    if (value) CloseOthers(Family::Bank);
    SetActiveAndInit<Popup>(bankOpenChestCompletePopup, value, characters);
  }

  void Fields(engine::FieldVisitor& v) override;
  /// Closes all popups.
  void Awake() override;
  /// Shows the backdrop exactly while a popup is shown (popups also close themselves).
  void LateUpdate() override;

 private:
  /// Popups that open one from another and may stack.
  enum class Family { Own, Bank, Crew };
  /// Closes every popup outside `keep` (all of them for Family::Own) and, with `closeMap`, the
  /// sea map.
  void CloseOthers(Family keep, bool closeMap = true);
  void Open(const engine::Ref<engine::GameObject>& popup, bool value, Family family);
  static void SetActive(const engine::Ref<engine::GameObject>& popup, bool value);
  template <class Popup, class Arg>
  static void SetActiveAndInit(const engine::Ref<engine::GameObject>& popup, bool value,
                               const Arg& arg) {
    SetActive(popup, value);
    engine::GameObject* object = popup.Get();
    if (!value || !object) return;
    if (Popup* component = object->GetComponent<Popup>()) component->Init(arg);
  }
};

}  // namespace game
