#pragma once
// One colour set of a health bar: the two team colours and the colours of its pop-up numbers.

#include "engine/content/FieldVisitor.h"
#include "engine/math/Color.h"

namespace game {

struct HealthBarColorByTeam {
  engine::Color playerColor{0.25f, 0.8f, 0.3f, 1.0f};
  engine::Color enemyColor{0.9f, 0.2f, 0.15f, 1.0f};
  engine::Color damageText{1.0f, 0.3f, 0.25f, 1.0f};
  engine::Color regenText{0.35f, 1.0f, 0.4f, 1.0f};
  engine::Color critColor{1.0f, 0.85f, 0.1f, 1.0f};

  void Fields(engine::FieldVisitor& v) {
    v.Field("playerColor", playerColor);
    v.Field("enemyColor", enemyColor);
    v.Field("damageText", damageText);
    v.Field("regenText", regenText);
    v.Field("critColor", critColor);
  }
};

}  // namespace game
