#pragma once
// A table row that also grants ship experience when bought.

#include "game/ship/StatsBase.h"

namespace game {

struct ExperienceStats : StatsBase {
  /// Experience the ship gains when this row is bought.
  int Experience = 0;

  void Fields(engine::FieldVisitor& v) {
    StatsBase::Fields(v);
    v.Field("Experience", Experience);
  }
};

}  // namespace game
