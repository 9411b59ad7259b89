#pragma once
// The five building zones. Each finds its building through GameData (its own parent building when
// GameData has none) and its window through the scene's UI manager.

#include "engine/core/Event.h"
#include "game/buildings/IEnterBuildingPlaceholders.h"
#include "game/core/BuildingType.h"

namespace game {

/// Shared lookups of the kinds below.
class BuildingPlaceholderBase : public IEnterBuildingPlaceholders {
 protected:
  /// The building in GameData's slot for `type`, else the nearest building above this zone.
  BuildingBase* FindBuilding(BuildingType type) const;
};

class ShipyardPlaceholder : public BuildingPlaceholderBase {
 public:
  BuildingBase* Building() const override;
  engine::GameObject* Window() const override;
  /// A tap does nothing while the upgrade popup is open.
  void ActivatePlaceHolderByTab() override;

 protected:
  bool RegeneratesShip() const override { return true; }
};

class MarketPlaceholder : public BuildingPlaceholderBase {
 public:
  BuildingBase* Building() const override;
  engine::GameObject* Window() const override;

 protected:
  bool RegeneratesShip() const override { return true; }
};

class BrothelPlaceholder : public BuildingPlaceholderBase {
 public:
  BuildingBase* Building() const override;
  engine::GameObject* Window() const override;
};

class AcademyPlaceholder : public BuildingPlaceholderBase {
 public:
  BuildingBase* Building() const override;
  engine::GameObject* Window() const override;
};

class LighthousePlaceholder : public BuildingPlaceholderBase {
 public:
  /// Raised whenever the ship enters the lighthouse's zone (after the panel is shown).
  static inline engine::Event<> OnEnterLightHouse;

  BuildingBase* Building() const override;
  /// The lighthouse has no window: its panel serves every level.
  engine::GameObject* Window() const override { return nullptr; }
  void EnterBuildingPlaceholder(engine::Collider& collider) override;

 protected:
  bool PanelAtEveryLevel() const override { return true; }
  bool RegeneratesShip() const override { return true; }
};

}  // namespace game
