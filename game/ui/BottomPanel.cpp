/*
 * Runs the tab bar at the bottom of the sea screen. Start connects the buttons and the map toggle
 * to their handlers and fills in the localized captions, and OnDestroy disconnects them through
 * the stored tokens. The bank, ship and crew handlers look up the UIManager on each press and ask
 * it for a popup. The map tab is a toggle that is forced back on after each change, with
 * switching_ keeping that forced change from counting as a press.
 */
#include "game/ui/BottomPanel.h"

#include "engine/content/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/BuildingType.h"
#include "game/core/GameData.h"
#include "game/islands/Map.h"
#include "game/islands/SceneTransition.h"
#include "game/missions/Missions.h"
#include "game/publisher/Vorlane.h"
#include "game/ui/DynamicTextSetter.h"
#include "game/ui/TemplateResolver.h"
#include "game/ui/ToggleTween.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

void SetCaption(const engine::Ref<engine::Text>& label, std::string_view key) {
  if (engine::Text* text = label.Get()) text->SetText(Vorlane::getLocalizedString(key));
}

}  // namespace

void BottomPanel::Fields(engine::FieldVisitor& v) {
  v.Field("mapToggle", mapToggle);
  v.Field("lockedButton", lockedButton);
  v.Field("comingSoonText", comingSoonText);
  v.Field("buttonCrew", buttonCrew);
  v.Field("bootmPanelChest", bootmPanelChest);
  v.Field("bottomPanelShip", bottomPanelShip);
  v.Field("bootomPanelMap", bootomPanelMap);
  v.Field("bottomPanelLocket", bottomPanelLocket);
  v.Field("bottomPanelSetting", bottomPanelSetting);
  v.Field("buttonBank", buttonBank);
  v.Field("buttonShip", buttonShip);
  v.Field("bottomPanelCrew", bottomPanelCrew);
}

void BottomPanel::OnEnable() {
  // Runs each time the panel is enabled, so the map tab is shown as selected again whenever the
  // panel returns.
  SwitchMapTabOn();
}

void BottomPanel::Start() {
  if (engine::Button* locked = lockedButton.Get())
    lockedToken_ = locked->AddListener([this] { ShowComingSoon(); });
  if (engine::Button* bank = buttonBank.Get())
    bankToken_ = bank->AddListener([this] { OnBankTab(); });
  if (engine::Button* ship = buttonShip.Get())
    shipToken_ = ship->AddListener([this] { OnShipTab(); });
  // buttonCrew refers to an object, not a Button, so the component is looked up here and again in
  // OnDestroy.
  if (engine::Button* crew = CrewButton()) crewToken_ = crew->AddListener([this] { OnCrewTab(); });
  // The new value is ignored: switching the toggle off is a press just as much as switching it on.
  if (engine::Toggle* map = mapToggle.Get())
    mapToken_ = map->onValueChanged.Subscribe([this](bool) { OnMapTab(); });
  // The listener is already subscribed here, and the guard in SwitchMapTabOn keeps this call from
  // opening the map.
  SwitchMapTabOn();
  SetCaption(bootmPanelChest, "bottom_panel_market");
  SetCaption(bottomPanelShip, "bottom_panel_ship");
  SetCaption(bootomPanelMap, "bottom_panel_map");
  SetCaption(bottomPanelLocket, "bottom_panel_locked");
  SetCaption(bottomPanelSetting, "bottom_panel_setting");
  SetCaption(bottomPanelCrew, "bottom_panel_crew");
}

void BottomPanel::OnDestroy() {
  if (engine::Button* locked = lockedButton.Get()) locked->RemoveListener(lockedToken_);
  if (engine::Button* bank = buttonBank.Get()) bank->RemoveListener(bankToken_);
  if (engine::Button* ship = buttonShip.Get()) ship->RemoveListener(shipToken_);
  if (engine::Button* crew = CrewButton()) crew->RemoveListener(crewToken_);
  if (engine::Toggle* map = mapToggle.Get()) map->onValueChanged.Unsubscribe(mapToken_);
}

engine::Button* BottomPanel::CrewButton() const {
  engine::GameObject* crew = buttonCrew.Get();
  return crew ? crew->GetComponent<engine::Button>() : nullptr;
}

void BottomPanel::OnBankTab() {
  if (UIManager* manager = UIManager::Find()) manager->SetActiveBankChooseChestPopup(true);
}

void BottomPanel::OnShipTab() {
  // SEAM (buildings): the shipyard zone's ActivatePlaceHolderByTab() opens its building panel at
  // level 0 and the upgrade popup from level 1; until the zones exist the tab does the second
  // and tells the player to build the shipyard first.
  if (GameData::GetBuildingLevel(BuildingType::Shipyard) < 1) {
    // The warning is shown through GameData; without one the press has no effect. Either way the
    // upgrade popup stays closed below level 1.
    if (GameData* data = scene().FindObjectOfType<GameData>(true))
      data->ShowWarningText(Vorlane::getLocalizedString("bottom_panel_build_shipyard_first"));
    return;
  }
  if (UIManager* manager = UIManager::Find()) manager->SetActiveShipUpgradePopup(true);
}

void BottomPanel::OnCrewTab() {
  if (UIManager* manager = UIManager::Find()) manager->SetActiveCrewPopup(true);
}

void BottomPanel::OnMapTab() {
  // The map tab stays switched on: it is the tab of the sea, and a press opens the map.
  if (switching_) return;
  // The press has already changed the toggle, so it is put back on before the map opens.
  SwitchMapTabOn();
  // The scene transition takes precedence, and a Map in the scene is used only when there is none.
  // With neither, the press just restores the toggle.
  if (SceneTransition* transition = SceneTransition::Instance()) {
    transition->SetActiveMap();
    transition->ClosedButtonClose(true);
  } else if (Map* seaMap = scene().FindObjectOfType<Map>(true)) {
    seaMap->SetActiveMap(true);
    seaMap->SwithOffCloseButton(true);
  }
}

void BottomPanel::SwitchMapTabOn() {
  engine::Toggle* toggle = mapToggle.Get();
  if (!toggle) return;
  // Setting the toggle can raise onValueChanged, which leads back into OnMapTab. While the flag is
  // set that call returns at once; otherwise enabling the panel could open the map.
  switching_ = true;
  toggle->SetIsOn(true);
  switching_ = false;
  // Called directly, so the tween is told on each switch, even if the toggle was already on.
  if (auto* tween = toggle->GetComponent<ToggleTween>()) tween->ToggleChanged(true);
}

void BottomPanel::ShowComingSoon() {
  engine::Button* locked = lockedButton.Get();
  const engine::Template* tmpl = TemplateResolver::Resolve(comingSoonText);
  // Both are needed: the template is what gets built, and the locked button is its parent.
  if (!locked || !tmpl) return;
  // Each press builds its own label with its own removal timer, so quick presses can leave several
  // on screen together.
  engine::GameObject* label = scene().Instantiate(*tmpl, &locked->transform());
  if (!label) return;
  const std::string text = Vorlane::getLocalizedString("bottom_panel_coming_soon");
  // Only one component is written: a DynamicTextSetter if the label has one, otherwise a plain
  // Text.
  if (auto* setter = label->GetComponentInChildren<DynamicTextSetter>(true))
    setter->SetText(text);
  else if (auto* t = label->GetComponentInChildren<engine::Text>(true))
    t->SetText(text);
  scene().Destroy(*label, kComingSoonSeconds);
}

void BottomPanel::SetActiveSceneCanvas(bool value) {
  // Popups are closed for true and false alike; the value only decides whether the current mission
  // is shown.
  if (UIManager* manager = UIManager::Find()) manager->CloseAllPopups();
  if (Missions* panel = scene().FindObjectOfType<Missions>())
    panel->SetActiveCurrentMissionRoot(value);
}

void BottomPanel::SetActiveCrewTutorIndicator(bool value) {
  // Without a crew object there is nothing to mark. Otherwise only its direct children are
  // compared by name, and each match is switched.
  engine::GameObject* crew = buttonCrew.Get();
  if (!crew) return;
  // SEAM: with the crew screens this forwards to ButtonCrew.SetActiveTutorIndicator(value); until
  // then the hint is the crew tab's child of that name.
  for (engine::Transform* child : crew->transform().Children())
    if (child->gameObject().Name() == kCrewTutorIndicatorName) child->gameObject().SetActive(value);
}

}  // namespace game
