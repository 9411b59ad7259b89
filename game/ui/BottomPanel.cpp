#include "game/ui/BottomPanel.h"

#include "engine/content/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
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
}

void BottomPanel::OnEnable() {
  SwitchMapTabOn();
}

void BottomPanel::Start() {
  if (engine::Button* locked = lockedButton.Get())
    lockedToken_ = locked->AddListener([this] { ShowComingSoon(); });
  SwitchMapTabOn();
  SetCaption(bootmPanelChest, "bottom_panel_market");
  SetCaption(bottomPanelShip, "bottom_panel_ship");
  SetCaption(bootomPanelMap, "bottom_panel_map");
  SetCaption(bottomPanelLocket, "bottom_panel_locked");
  SetCaption(bottomPanelSetting, "bottom_panel_setting");
}

void BottomPanel::OnDestroy() {
  if (engine::Button* locked = lockedButton.Get()) locked->RemoveListener(lockedToken_);
}

void BottomPanel::SwitchMapTabOn() {
  engine::Toggle* toggle = mapToggle.Get();
  if (!toggle) return;
  toggle->SetIsOn(true);
  if (auto* tween = toggle->GetComponent<ToggleTween>()) tween->ToggleChanged(true);
}

void BottomPanel::ShowComingSoon() {
  engine::Button* locked = lockedButton.Get();
  const engine::Template* tmpl = TemplateResolver::Resolve(comingSoonText);
  if (!locked || !tmpl) return;
  engine::GameObject* label = scene().Instantiate(*tmpl, &locked->transform());
  if (!label) return;
  const std::string text = Vorlane::getLocalizedString("bottom_panel_coming_soon");
  if (auto* setter = label->GetComponentInChildren<DynamicTextSetter>(true))
    setter->SetText(text);
  else if (auto* t = label->GetComponentInChildren<engine::Text>(true))
    t->SetText(text);
  scene().Destroy(*label, kComingSoonSeconds);
}

void BottomPanel::SetActiveSceneCanvas(bool value) {
  if (UIManager* manager = UIManager::Find()) manager->CloseAllPopups();
  if (Missions* panel = scene().FindObjectOfType<Missions>())
    panel->SetActiveCurrentMissionRoot(value);
}

void BottomPanel::SetActiveCrewTutorIndicator(bool value) {
  engine::GameObject* crew = buttonCrew.Get();
  if (!crew) return;
  // SEAM: with the crew screens this forwards to ButtonCrew.SetActiveTutorIndicator(value); until
  // then the hint is the crew tab's child of that name.
  for (engine::Transform* child : crew->transform().Children())
    if (child->gameObject().Name() == kCrewTutorIndicatorName) child->gameObject().SetActive(value);
}

}  // namespace game
