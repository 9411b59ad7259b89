#pragma once
// A table row with a whole-number stat value (damage, speed, hold, health, guns).

#include "game/ship/ExperienceStats.h"

namespace game {

struct IntStats : ExperienceStats {
  int Value = 0;

  void Fields(engine::FieldVisitor& v) {
    ExperienceStats::Fields(v);
    v.Field("Value", Value);
  }
};

}  // namespace game
