#include "game/ui/UIManager.h"

#include "engine/content/FieldVisitor.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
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
}

UIManager* UIManager::Find() {
  if (SceneTransition* transition = SceneTransition::Instance())
    if (engine::GameObject* object = transition->uiManager.Get())
      if (auto* manager = object->GetComponent<UIManager>()) return manager;
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  return runtime ? runtime->GetScene().FindObjectOfType<UIManager>(true) : nullptr;
}

void UIManager::Awake() {
  CloseAllPopups();
}

void UIManager::SetActive(const engine::Ref<engine::GameObject>& popup, bool value) {
  if (engine::GameObject* object = popup.Get()) object->SetActive(value);
}

void UIManager::CloseAllPopups() {
  SetActive(exchangeWindow, false);
  SetActive(brothelWindow, false);
  SetActive(academyPopup, false);
  SetActive(boardUpgraadeShipPopup, false);
  SetActiveSettingPopup(false);
  SetActive(bankChooseChestPopup, false);
  SetActive(bankOpenChestPopup, false);
  SetActive(bankOpenChestCompletePopup, false);
}

void UIManager::SetActiveSettingPopup(bool value) {
  if (SettingPopup* popup = settingPopup.Get()) popup->gameObject().SetActive(value);
}

void UIManager::SetActiveCrewPopup(bool value) {
  SetActive(crewPopup, value);
}

void UIManager::SetActiveCrewMemberUpgradePopup(bool value) {
  SetActive(crewMemberUpgradePopup, value);
}

void UIManager::SetActiveBankChooseChestPopup(bool value) {
  SetActive(bankChooseChestPopup, value);
}

}  // namespace game
