/*
 * Turns trigger events from the ship's zone collider, and taps on a building, into a choice
 * between two objects: the building's panel and the kind's window. Entering and tapping share one
 * choice by level, while only entering and leaving touch the panel's inside flag. A stay event
 * asks the ship's health for quick repair, for the kinds that offer it.
 */
#include "game/buildings/IEnterBuildingPlaceholders.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/buildings/BuildingBase.h"
#include "game/buildings/BuildingUI.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterPlaceholderCollider.h"

namespace game {

bool IEnterBuildingPlaceholders::IsShip(const engine::Collider& collider) {
  return collider.gameObject().GetComponent<CharacterPlaceholderCollider>() != nullptr;
}

void IEnterBuildingPlaceholders::ShowForLevel() {
  BuildingBase* building = Building();
  if (!building) return;
  // Level 0 gives the panel and level 1 or more the window, unless the kind keeps its panel at
  // every level.
  const bool built = building->BuildingLevel() >= 1;
  const bool panel = PanelAtEveryLevel() || !built;
  engine::GameObject* window = Window();
  BuildingUI* ui = building->buildingUI.Get();
  if (panel) {
    if (window) window->SetActive(false);
    if (ui) ui->gameObject().SetActive(true);
  } else {
    if (ui) ui->gameObject().SetActive(false);
    if (window) window->SetActive(true);
  }
  AfterShown();
}

void IEnterBuildingPlaceholders::EnterBuildingPlaceholder(engine::Collider& collider) {
  if (!IsShip(collider)) return;
  ShowForLevel();
  // Set here and not in ShowForLevel, so a tap from outside the zone leaves the flag as it was.
  if (BuildingBase* building = Building())
    if (BuildingUI* ui = building->buildingUI.Get()) ui->isCharacterInsidePlaceholder = true;
}

void IEnterBuildingPlaceholders::ExitBuildingPlaceholder(engine::Collider& collider) {
  if (!IsShip(collider)) return;
  BuildingBase* building = Building();
  BuildingUI* ui = building ? building->buildingUI.Get() : nullptr;
  // A missing building or panel does not stop the window below from being hidden.
  if (ui) {
    ui->Hide();
    ui->isCharacterInsidePlaceholder = false;
  }
  if (engine::GameObject* window = Window()) window->SetActive(false);
}

void IEnterBuildingPlaceholders::ActivatePlaceHolderByTab() {
  ShowForLevel();
}

void IEnterBuildingPlaceholders::OnTriggerStay(engine::Collider& other) {
  if (!RegeneratesShip() || !IsShip(other)) return;
  BuildingBase* building = Building();
  CharacterHealth* health = building ? building->characterHealth.Get() : nullptr;
  // Without a health reference on the building, it is looked up from the collider itself.
  if (!health) {
    // The zone collider is a child of the ship.
    engine::Transform* parent = other.transform().Parent();
    health = parent ? parent->gameObject().GetComponent<CharacterHealth>() : nullptr;
  }
  if (health) health->FastRegen();
}

}  // namespace game
