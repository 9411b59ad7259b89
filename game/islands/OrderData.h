#pragma once
// Islands: one row of the island order, the tag of the island played at that island number.

#include <string>

#include "engine/content/FieldVisitor.h"

namespace game {

struct OrderData {
  /// The island's tag ("bone_island"), one of OrderIslandConfig::islandMap().
  std::string order;

  void Fields(engine::FieldVisitor& v) { v.Field("order", order); }
};

}  // namespace game
