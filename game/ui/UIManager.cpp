/*
 * Turns requests to show or hide a popup into changes of the objects' active flags, so that
 * unrelated popups are not shown together. A show request first runs CloseOthers, which can also
 * close the sea map, and then activates the wanted object; a hide request touches that object
 * alone. No separate record of what is open is kept: LateUpdate reads the flags back through
 * IsAnyPopupOpen and matches the backdrop to them. A new popup therefore has to be added to
 * CloseOthers and IsAnyPopupOpen as well as to Fields.
 */
#include "game/ui/UIManager.h"

#include "engine/content/FieldVisitor.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/islands/Map.h"
#include "game/islands/SceneTransition.h"
#include "game/ui/BottomPanel.h"
#include "game/ui/SettingPopup.h"

namespace game {

void UIManager::Fields(engine::FieldVisitor& v) {
  v.Field("exchangeWindow", exchangeWindow);
  v.Field("brothelWindow", brothelWindow);
  v.Field("academyPopup", academyPopup);
  v.Field("boardUpgraadeShipPopup", boardUpgraadeShipPopup);
  v.Field("settingPopup", settingPopup);
  v.Field("bankChooseChestPopup", bankChooseChestPopup);
  v.Field("bankOpenChestPopup", bankOpenChestPopup);
  v.Field("bankOpenChestCompletePopup", bankOpenChestCompletePopup);
  v.Field("crewPopup", crewPopup);
  v.Field("crewMemberUpgradePopup", crewMemberUpgradePopup);
  v.Field("bottomPanel", bottomPanel);
  v.Field("backdrop", backdrop);
}

UIManager* UIManager::Find() {
  // An absent transition, an unset reference or an object without the component all fall through
  // to the search of the current scene.
  if (SceneTransition* transition = SceneTransition::Instance())
    if (engine::GameObject* object = transition->uiManager.Get())
      if (auto* manager = object->GetComponent<UIManager>()) return manager;
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  return runtime ? runtime->GetScene().FindObjectOfType<UIManager>(true) : nullptr;
}

void UIManager::Awake() {
  CloseAllPopups();
}

void UIManager::LateUpdate() {
  engine::GameObject* dim = backdrop.Get();
  if (!dim) return;
  const bool wanted = IsAnyPopupOpen();
  // Sets the flag only when it differs, so an unchanged backdrop is not activated again each
  // frame.
  if (dim->ActiveSelf() != wanted) dim->SetActive(wanted);
}

void UIManager::SetActive(const engine::Ref<engine::GameObject>& popup, bool value) {
  if (engine::GameObject* object = popup.Get()) object->SetActive(value);
}

void UIManager::CloseAllPopups() {
  SetActive(exchangeWindow, false);
  SetActive(brothelWindow, false);
  SetActive(academyPopup, false);
  SetActive(boardUpgraadeShipPopup, false);
  // Passing false skips CloseOthers, so this call leaves the crew popups and the sea map
  // untouched.
  SetActiveSettingPopup(false);
  SetActive(bankChooseChestPopup, false);
  SetActive(bankOpenChestPopup, false);
  SetActive(bankOpenChestCompletePopup, false);
}

void UIManager::CloseEveryPopup() {
  // Family::Own matches neither guarded group, so bank and crew popups close too. The map is
  // spared because the caller may be the map itself, opening.
  CloseOthers(Family::Own, false);
}

void UIManager::CloseOthers(Family keep, bool closeMap) {
  if (keep != Family::Bank) {
    SetActive(bankChooseChestPopup, false);
    SetActive(bankOpenChestPopup, false);
    SetActive(bankOpenChestCompletePopup, false);
  }
  if (keep != Family::Crew) {
    SetActive(crewPopup, false);
    SetActive(crewMemberUpgradePopup, false);
  }
  SetActive(exchangeWindow, false);
  SetActive(brothelWindow, false);
  SetActive(academyPopup, false);
  SetActive(boardUpgraadeShipPopup, false);
  // Held as a component rather than an object, so it is hidden through its owner instead of
  // SetActive.
  if (SettingPopup* popup = settingPopup.Get()) popup->gameObject().SetActive(false);
  // The sea map is a screen of its own; a popup opened over it would hide behind it.
  if (!closeMap) return;
  if (SceneTransition* transition = SceneTransition::Instance())
    if (Map* seaMap = transition->map.Get(); seaMap && seaMap->IsOpen() && !seaMap->IsTransition)
      seaMap->SetActiveMap(false);
}

void UIManager::Open(const engine::Ref<engine::GameObject>& popup, bool value, Family family) {
  // Closing must come first: for Family::Own it hides the requested popup as well, and the next
  // line shows it again. Bank and crew popups are skipped by their own family and stay shown
  // throughout.
  if (value) CloseOthers(family);
  SetActive(popup, value);
}

void UIManager::SetActiveSettingPopup(bool value) {
  if (value) CloseOthers(Family::Own);
  if (SettingPopup* popup = settingPopup.Get()) popup->gameObject().SetActive(value);
}

void UIManager::SetActiveCrewPopup(bool value) {
  Open(crewPopup, value, Family::Crew);
}

void UIManager::SetActiveCrewMemberUpgradePopup(bool value) {
  Open(crewMemberUpgradePopup, value, Family::Crew);
}

void UIManager::SetActiveBankChooseChestPopup(bool value) {
  Open(bankChooseChestPopup, value, Family::Bank);
}

void UIManager::SetActiveShipUpgradePopup(bool value) {
  Open(boardUpgraadeShipPopup, value, Family::Own);
}

void UIManager::SetActiveExchangeWindow(bool value) {
  Open(exchangeWindow, value, Family::Own);
}

void UIManager::SetActiveBrothelWindow(bool value) {
  Open(brothelWindow, value, Family::Own);
}

void UIManager::SetActiveAcademyPopup(bool value) {
  Open(academyPopup, value, Family::Own);
}

bool UIManager::IsAnyPopupOpen() const {
  // A reference that resolves to nothing counts as closed.
  const auto open = [](const engine::Ref<engine::GameObject>& popup) {
    const engine::GameObject* object = popup.Get();
    return object && object->ActiveSelf();
  };
  const SettingPopup* settings = settingPopup.Get();
  return open(exchangeWindow) || open(brothelWindow) || open(academyPopup) ||
         open(boardUpgraadeShipPopup) || (settings && settings->gameObject().ActiveSelf()) ||
         open(bankChooseChestPopup) || open(bankOpenChestPopup) ||
         open(bankOpenChestCompletePopup) || open(crewPopup) || open(crewMemberUpgradePopup);
}

}  // namespace game
