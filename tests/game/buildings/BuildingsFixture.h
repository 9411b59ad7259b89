#pragma once
// The buildings on a real island scene: boots an island, sails the ship into a building's zone,
// presses widgets through the same call the desktop app uses after a hit test, and reads the
// wallet, the store, the panels and the windows.

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/buildings/BuildingBase.h"
#include "game/buildings/BuildingUI.h"
#include "game/buildings/IEnterBuildingPlaceholders.h"
#include "game/core/GameData.h"
#include "game/core/Wallet.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterMovement.h"
#include "game/ui/UIManager.h"
#include "tests/game/islands/IslandsFixture.h"

namespace game::testing {

class BuildingsFixture : public IslandsFixture {
 protected:
  /// Boots `island` and lets the first frames run (buildings started, stats applied).
  void Start(int island = 0) {
    BootReady(island);
    RunSeconds(0.2f);
  }

  GameData& Data() { return *GameData::Instance(); }
  Wallet& wallet() { return *Wallet::Instance(); }
  void Grant(Currency currency, int amount) { wallet().Increase(currency, amount, "test", true); }
  engine::GameObject& Ship() { return *Data().character.Get(); }

  template <class T = BuildingBase>
  T& Building(BuildingType type) {
    engine::GameObject* object = nullptr;
    switch (type) {
      case BuildingType::Lighthouse:
        object = Data().lighthouse.Get();
        break;
      case BuildingType::Shipyard:
        object = Data().shipyard.Get();
        break;
      case BuildingType::Marketplace:
        object = Data().market.Get();
        break;
      case BuildingType::Brothel:
        object = Data().brothel.Get();
        break;
      case BuildingType::Academy:
        object = Data().academy.Get();
        break;
      default:
        break;
    }
    EXPECT_NE(object, nullptr) << engine::EnumToName(type);
    return *object->GetComponent<T>();
  }
  BuildingUI& Panel(BuildingType type) { return *Building(type).buildingUI.Get(); }

  /// Puts the ship in the middle of the building's zone and runs a few physics steps.
  void SailInto(BuildingType type) {
    IEnterBuildingPlaceholders* zone = Building(type).Placeholder();
    ASSERT_NE(zone, nullptr);
    Ship().transform().SetPosition(zone->transform().Position());
    RunSeconds(0.1f);
  }
  /// Sails out to open sea, away from every zone.
  void SailAway() {
    Ship().transform().SetPosition(engine::Vector3{0, 0, -80});
    RunSeconds(0.1f);
  }

  /// Presses a button as the desktop app does after its hit test; false when it refused.
  bool Press(engine::Button* button) {
    if (!button) return false;
    return rt().Service<engine::UiSystem>().Click(*button);
  }
  bool Press(const engine::Ref<engine::GameObject>& object) {
    return Press(object ? object->GetComponent<engine::Button>() : nullptr);
  }
  static std::string TextOf(const engine::Ref<engine::Text>& label) {
    return label ? label->GetText() : std::string("<none>");
  }

  UIManager& Ui() { return *UIManager::Find(); }
  int Stored(std::string_view key) { return prefs().GetInt(key, 0); }
};

}  // namespace game::testing
