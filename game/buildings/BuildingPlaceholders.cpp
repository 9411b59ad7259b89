/*
 * Connects each building zone to the building it serves and, except for the lighthouse, to the
 * window it opens. Nothing is cached: buildings and windows are looked up on every call, so a null
 * result means that the object is not there at that moment.
 */
#include "game/buildings/BuildingPlaceholders.h"

#include "engine/scene/GameObject.h"
#include "game/buildings/BuildingBase.h"
#include "game/core/GameData.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

// Takes a pointer to a UIManager member, so one helper serves all the windows; null when there is
// no manager or the slot is empty.
engine::GameObject* Popup(engine::Ref<engine::GameObject> UIManager::*slot) {
  UIManager* manager = UIManager::Find();
  return manager ? (manager->*slot).Get() : nullptr;
}

}  // namespace

BuildingBase* BuildingPlaceholderBase::FindBuilding(BuildingType type) const {
  if (GameData* data = GameData::Instance())
    if (engine::GameObject* object = data->BuildingObject(type))
      if (auto* building = object->GetComponent<BuildingBase>()) return building;
  // The search starts at the parent, so a building component on the zone's own object is not
  // considered.
  for (engine::Transform* t = transform().Parent(); t; t = t->Parent())
    if (auto* building = t->gameObject().GetComponent<BuildingBase>()) return building;
  return nullptr;
}

BuildingBase* ShipyardPlaceholder::Building() const {
  return FindBuilding(BuildingType::Shipyard);
}
engine::GameObject* ShipyardPlaceholder::Window() const {
  return Popup(&UIManager::boardUpgraadeShipPopup);
}
void ShipyardPlaceholder::ActivatePlaceHolderByTab() {
  const engine::GameObject* popup = Window();
  if (popup && popup->ActiveSelf()) return;
  IEnterBuildingPlaceholders::ActivatePlaceHolderByTab();
}

BuildingBase* MarketPlaceholder::Building() const {
  return FindBuilding(BuildingType::Marketplace);
}
engine::GameObject* MarketPlaceholder::Window() const {
  return Popup(&UIManager::exchangeWindow);
}

BuildingBase* BrothelPlaceholder::Building() const {
  return FindBuilding(BuildingType::Brothel);
}
engine::GameObject* BrothelPlaceholder::Window() const {
  return Popup(&UIManager::brothelWindow);
}

BuildingBase* AcademyPlaceholder::Building() const {
  return FindBuilding(BuildingType::Academy);
}
engine::GameObject* AcademyPlaceholder::Window() const {
  return Popup(&UIManager::academyPopup);
}

BuildingBase* LighthousePlaceholder::Building() const {
  return FindBuilding(BuildingType::Lighthouse);
}
// The ship test comes first so that other colliders do not raise the event. The base call precedes
// it because listeners adjust the panel which that call shows.
void LighthousePlaceholder::EnterBuildingPlaceholder(engine::Collider& collider) {
  if (!IsShip(collider)) return;
  IEnterBuildingPlaceholders::EnterBuildingPlaceholder(collider);
  OnEnterLightHouse.Raise();
}

}  // namespace game
