#pragma once
// Base of every per-level table row of the ship and the academy: what buying the row costs.

#include "engine/content/FieldVisitor.h"

namespace game {

struct StatsBase {
  /// What buying this row costs.
  int Price = 0;

  void Fields(engine::FieldVisitor& v) { v.Field("Price", Price); }
};

}  // namespace game
