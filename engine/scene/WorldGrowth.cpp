#include "engine/scene/WorldGrowth.h"

namespace engine {

namespace {
// Constant-initialised, so the allocation counter may read it from inside malloc.
constinit thread_local int growthDepth = 0;
}  // namespace

bool BuildingBeyondPool() {
  return growthDepth > 0;
}

void GrowthMark::Begin() {
  if (begun_) return;
  begun_ = true;
  ++growthDepth;
}

GrowthMark::~GrowthMark() {
  if (begun_) --growthDepth;
}

}  // namespace engine
