#pragma once
// The ship experience table's record: the experience needed for each ship level step.

#include <vector>

#include "engine/content/FieldVisitor.h"

namespace game {

struct ShipExperienceConfigData {
  /// Entry i is the experience from the threshold of level i to that of level i + 1; the first
  /// entry is the threshold of level 1 (normally 0).
  std::vector<int> levelUpNeededExperienceList;

  void Fields(engine::FieldVisitor& v) {
    v.Field("levelUpNeededExperienceList", levelUpNeededExperienceList);
  }
};

}  // namespace game
