#pragma once
// One shipyard level: the building's look and the barrels to reach the next level.

#include "engine/content/FieldVisitor.h"

namespace game {

struct ShipyarsdSettings {
  engine::TemplateRef Visual;
  int upgradePrice = 0;
  /// Not read.
  int upgradeShipTo = 0;

  void Fields(engine::FieldVisitor& v) {
    v.Field("Visual", Visual);
    v.Field("upgradePrice", upgradePrice);
    v.Field("upgradeShipTo", upgradeShipTo);
  }
};

}  // namespace game
