#pragma once
// One lighthouse level: the look, the sailing range, the barrels to reach the next level and the
// overview camera's field of view when this level is shown off.

#include "engine/content/FieldVisitor.h"

namespace game {

struct LightHouseSetting {
  engine::TemplateRef Visual;
  /// Sailing range in world units.
  int range = 0;
  int upgradePrice = 0;
  /// Degrees.
  float fieldOfView = 50.0f;

  void Fields(engine::FieldVisitor& v) {
    v.Field("Visual", Visual);
    v.Field("range", range);
    v.Field("upgradePrice", upgradePrice);
    v.Field("fieldOfView", fieldOfView);
  }
};

}  // namespace game
