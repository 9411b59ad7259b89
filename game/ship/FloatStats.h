#pragma once
// A table row with a fractional stat value (the ship model's scale).

#include "game/ship/ExperienceStats.h"

namespace game {

struct FloatStats : ExperienceStats {
  float Value = 0.0f;

  void Fields(engine::FieldVisitor& v) {
    ExperienceStats::Fields(v);
    v.Field("Value", Value);
  }
};

}  // namespace game
