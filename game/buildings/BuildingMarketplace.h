#pragma once
// The marketplace: built once with barrels; afterwards its zone opens the exchange window.

#include <vector>

#include "game/buildings/BuildingBase.h"

namespace game {

class BuildingMarketplace : public BuildingBase {
 public:
  /// Barrels to build.
  int price = 0;
  /// Not read.
  std::vector<float> factorByLevels;

  /// The price in the panel; once built the panel's button is dropped.
  void CheckProperty();

  void StartBuilding() override;
  void UpgradeCustom() override;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
};

}  // namespace game
